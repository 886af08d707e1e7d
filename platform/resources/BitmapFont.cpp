#include "resources/BitmapFont.h"

#include <sstream>

#include "base/Log.h"
#include "resources/Assets.h"

namespace eng {

namespace {
// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    size_t p = line.find(' ');
    while (p != std::string::npos && p < line.size()) {
        while (p < line.size() && line[p] == ' ') ++p;
        size_t eq = line.find('=', p);
        if (eq == std::string::npos) break;
        std::string key = line.substr(p, eq - p);
        size_t v = eq + 1;
        std::string value;
        if (v < line.size() && line[v] == '"') {
            size_t close = line.find('"', v + 1);
            if (close == std::string::npos) close = line.size();
            value = line.substr(v + 1, close - v - 1);
            p = close + 1;
        } else {
            size_t sp = line.find(' ', v);
            value = line.substr(v, sp == std::string::npos ? std::string::npos : sp - v);
            p = sp;
        }
        out[key] = value;
    }
    return out;
}
int num(const std::map<std::string, std::string>& f, const char* k) {
    auto it = f.find(k);
    return it == f.end() ? 0 : std::atoi(it->second.c_str());
}
}  // namespace

std::optional<BitmapFont> parseBitmapFont(const std::string& text, const std::string& fntAssetName) {
    BitmapFont font;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string kind = line.substr(0, line.find(' '));
        auto f = fields(line);
        if (kind == "common") {
            font.lineHeight = num(f, "lineHeight");
            font.base = num(f, "base");
        } else if (kind == "page") {
            if (num(f, "id") == 0) font.page = Assets::sibling(fntAssetName, f["file"]);
        } else if (kind == "char") {
            BitmapFont::Char c{num(f, "x"), num(f, "y"), num(f, "width"), num(f, "height"),
                               num(f, "xoffset"), num(f, "yoffset"), num(f, "xadvance")};
            font.chars[num(f, "id")] = c;
        }
    }
    if (font.page.empty() || font.chars.empty() || font.lineHeight <= 0) return std::nullopt;
    return font;
}

const BitmapFont* loadBitmapFont(const std::string& fntAssetName) {
    static std::map<std::string, std::unique_ptr<BitmapFont>> cache;
    auto it = cache.find(fntAssetName);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<BitmapFont> font;
    if (auto text = Assets::readText(fntAssetName)) {
        if (auto f = parseBitmapFont(*text, fntAssetName)) font = std::make_unique<BitmapFont>(*f);
        else logError("bitmap font \"" + fntAssetName + "\" is damaged");
    } else {
        reportMissingAsset("font", fntAssetName);
    }
    const BitmapFont* out = font.get();
    cache[fntAssetName] = std::move(font);
    return out;
}

}  // namespace eng
