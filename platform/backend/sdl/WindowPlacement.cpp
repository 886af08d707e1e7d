#include "backend/sdl/WindowPlacement.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace eng {

namespace {
constexpr const char* kHeader = "tamu-window 1";
}

std::optional<WindowPlacement> parseWindowPlacement(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    std::map<std::string, long> values;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string key, rest;
        long value = 0;
        if (!(words >> key >> value) || (words >> rest)) return std::nullopt;
        values[key] = value;
    }
    for (const char* key : {"x", "y", "width", "height", "fullscreen"})
        if (!values.count(key)) return std::nullopt;
    auto within = [](long v, long lo, long hi) { return int(std::clamp(v, lo, hi)); };
    WindowPlacement p;
    p.x = within(values["x"], -kMaxWindowSide, kMaxWindowSide);
    p.y = within(values["y"], -kMaxWindowSide, kMaxWindowSide);
    p.width = within(values["width"], kMinWindowWidth, kMaxWindowSide);
    p.height = within(values["height"], kMinWindowHeight, kMaxWindowSide);
    p.fullscreen = values["fullscreen"] != 0;
    return p;
}

std::string formatWindowPlacement(const WindowPlacement& p) {
    std::ostringstream out;
    out << kHeader << "\nx " << p.x << "\ny " << p.y << "\nwidth " << p.width << "\nheight " << p.height
        << "\nfullscreen " << (p.fullscreen ? 1 : 0) << "\n";
    return out.str();
}

}  // namespace eng
