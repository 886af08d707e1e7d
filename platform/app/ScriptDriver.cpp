#include "app/ScriptDriver.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <iomanip>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "audio/Audio.h"
#include "base/Log.h"
#include "resources/FontCoverage.h"
#include "scene/Director.h"
#include "ui/AccessibleScreen.h"
#include "ui/TextFit.h"

namespace eng {

ScriptDriver::ScriptDriver(Application& app, ShotFunction shot, std::ostream& out)
    : app_(app), shot_(std::move(shot)), out_(out) {}

void ScriptDriver::advance(double seconds) {
    // Whole frames; a wait of 3.2 s is 192 frames of 1/60 s.
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames && !Director::instance().isEnded(); ++i) {
        if (step_) step_(float(kFrame));
        else Director::instance().step(float(kFrame));
    }
}

void ScriptDriver::tap(Vec2 p) {
    Director::instance().touchBegan(0, p);
    Director::instance().touchEnded(0, p);
}

void ScriptDriver::type(const std::string& text) {
    for (char32_t c : decodeUtf8(text)) Director::instance().textTyped(encodeUtf8(c));
}

void ScriptDriver::drag(Vec2 from, Vec2 to, double seconds) {
    Director& d = Director::instance();
    d.touchBegan(0, from);
    long frames = std::max(1L, std::lround(seconds / kFrame));
    for (long i = 1; i <= frames; ++i) {
        float t = float(i) / float(frames);
        if (step_) step_(float(kFrame));
        else d.step(float(kFrame));
        d.touchMoved(0, from + (to - from) * t);
    }
    d.touchEnded(0, to);
}

std::string jsonEscape(const std::string& s) {
    std::ostringstream o;
    for (unsigned char c : s) {
        switch (c) {
            case '"': o << "\\\""; break;
            case '\\': o << "\\\\"; break;
            case '\n': o << "\\n"; break;
            case '\r': o << "\\r"; break;
            case '\t': o << "\\t"; break;
            default:
                if (c < 0x20) o << "\\u" << std::hex << std::setw(4) << std::setfill('0') << int(c) << std::dec;
                else o << c;
        }
    }
    return o.str();
}

std::string jsonNumber(double v) {
    // JSON has no NaN or infinity; a node that somehow has one must not break the reader.
    if (!std::isfinite(v)) return "null";
    std::ostringstream o;
    double r = std::round(v * 10) / 10;
    if (r == std::floor(r) && std::fabs(r) < 1e15) o << static_cast<long long>(r);
    else o << std::fixed << std::setprecision(1) << r;
    return o.str();
}

namespace {
using Overflows = std::map<const Node*, std::string>;

void dumpNode(Node* n, int depth, bool parentVisible, const Transform& parentWorld, const Overflows& overflows,
              const Node* focused, std::ostream& out) {
    Transform world = parentWorld * n->nodeToParentTransform();
    Size s = n->contentSize();
    Rect box = world.applyToRect(Rect(0, 0, s.width, s.height));
    bool visible = parentVisible && n->isVisible();
    auto num = [](float v) { return jsonNumber(v); };
    out << "{\"depth\":" << depth << ",\"class\":\"" << jsonEscape(n->className()) << "\",\"tag\":" << n->tag()
        << ",\"z\":" << n->zOrder() << ",\"x\":" << num(box.midX()) << ",\"y\":" << num(box.midY())
        << ",\"w\":" << num(box.size.width) << ",\"h\":" << num(box.size.height)
        << ",\"visible\":" << (visible ? "true" : "false") << ",\"opacity\":" << int(n->opacity());
    std::string frame = n->dumpFrame();
    if (!frame.empty()) out << ",\"frame\":\"" << jsonEscape(frame) << "\"";
    std::string text = n->dumpText();
    if (!text.empty()) out << ",\"text\":\"" << jsonEscape(text) << "\"";
    if (n->scale() != 1 || n->scaleY() != 1) out << ",\"scale\":" << num(n->scale());
    if (auto it = overflows.find(n); it != overflows.end()) out << ",\"overflow\":\"" << jsonEscape(it->second) << "\"";
    if (n == focused) out << ",\"focus\":true";
    out << "}\n";
    for (Node* c : n->sortedChildren()) dumpNode(c, depth + 1, visible, world, overflows, focused, out);
}
}  // namespace

void dumpSceneTree(Node* root, std::ostream& out) {
    // A label whose text does not fit its room says why ("overflow"), so a test that
    // walks the screens in each language finds every text that is cut or covered.
    Overflows overflows;
    for (const TextOverflow& o : findTextOverflows(root)) {
        std::string& why = overflows[o.label];
        why += (why.empty() ? "" : "; ") + o.why;
    }
    const Node* focused = Director::instance().focus().ringShown() ? Director::instance().focus().focused() : nullptr;
    if (root) dumpNode(root, 0, true, Transform{}, overflows, focused, out);
    out << "{\"end\":true}\n";
    out.flush();
}

void ScriptDriver::sounds() {
    for (const AudioRequest& r : Audio::instance().takeSoundJournal()) {
        out_ << "{\"kind\":\"" << jsonEscape(r.op) << "\",\"file\":\"" << jsonEscape(r.name) << "\"";
        if (r.op == "speech") {
            out_ << ",\"files\":[";
            for (size_t i = 0; i < r.clips.size(); ++i) out_ << (i ? "," : "") << "\"" << jsonEscape(r.clips[i]) << "\"";
            out_ << "],\"text\":\"" << jsonEscape(r.text) << "\"";
            // Said by the device's own voice: the words it was handed, in its language.
            if (!r.deviceText.empty())
                out_ << ",\"device\":\"" << jsonEscape(r.deviceText) << "\",\"language\":\"" << jsonEscape(r.language) << "\"";
        }
        out_ << "}\n";
    }
    out_ << "{\"end\":true}\n";
    out_.flush();
}

void ScriptDriver::dump() { dumpSceneTree(Director::instance().runningScene(), out_); }

void ScriptDriver::mirror() {
    AccessibleScreen screen = describeScreen(Director::instance().runningScene());
    out_ << "{\"heading\":\"" << jsonEscape(screen.heading) << "\",\"said\":\"" << jsonEscape(lastAnnouncement().text)
         << "\",\"buttons\":[";
    for (size_t i = 0; i < screen.buttons.size(); ++i) {
        const AccessibleButton& b = screen.buttons[i];
        out_ << (i ? "," : "") << "{\"name\":\"" << jsonEscape(b.name) << "\",\"x\":" << jsonNumber(b.centre.x)
             << ",\"y\":" << jsonNumber(b.centre.y) << "}";
    }
    out_ << "]}\n";
    out_.flush();
}

namespace {

// Coordinates a script may name: the screen is 720 x 1280, and a touch a little off it is
// still a touch, but numbers far beyond it can only break the arithmetic of what they move.
constexpr double kMaxCoordinate = 10000;
constexpr double kMaxWait = 24 * 3600;  // one virtual day
constexpr double kMaxDrag = 60;

// One command's words after its name, read strictly: every word must be a whole number
// ("3abc" is not 3), and no word may be left over.
class Arguments {
public:
    explicit Arguments(std::istringstream& in) {
        for (std::string w; in >> w;) words_.push_back(w);
    }
    size_t count() const { return words_.size(); }
    const std::string& word(size_t i) const { return words_[i]; }
    // The i-th word as a finite number in [lo, hi]; otherwise `problem` says why.
    bool number(size_t i, double lo, double hi, double& out, std::string& problem) const {
        const std::string& w = words_[i];
        char* end = nullptr;
        out = std::strtod(w.c_str(), &end);
        if (w.empty() || end != w.c_str() + w.size()) problem = "'" + w + "' is not a number";
        else if (!std::isfinite(out) || out < lo || out > hi)
            problem = "'" + w + "' is outside " + formatRange(lo, hi);
        else return true;
        return false;
    }

private:
    static std::string formatRange(double lo, double hi) {
        std::ostringstream o;
        o << lo << " .. " << hi;
        return o.str();
    }
    std::vector<std::string> words_;
};

}  // namespace

bool ScriptDriver::run(const std::string& rawLine) {
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd)) return true;  // blank or comment
    Arguments args(in);
    auto refuse = [&](const std::string& why) {
        logError("script: " + cmd + ": " + why + ": " + rawLine);
        return false;
    };
    // Reads `n` numbers (or n - 1 when the last may be left out) within the ranges given.
    auto numbers = [&](const char* usage, std::initializer_list<std::pair<double, double>> ranges, size_t optional,
                       std::vector<double>& out) {
        if (args.count() + optional < ranges.size() || args.count() > ranges.size())
            return refuse(std::string("needs ") + usage);
        size_t i = 0;
        for (auto [lo, hi] : ranges) {
            if (i == args.count()) break;
            double v = 0;
            std::string problem;
            if (!args.number(i, lo, hi, v, problem)) return refuse(problem);
            out.push_back(v);
            ++i;
        }
        return true;
    };
    constexpr std::pair<double, double> kCoord{-kMaxCoordinate, kMaxCoordinate};
    Director& d = Director::instance();
    std::vector<double> v;
    if (cmd == "wait") {
        if (!numbers("seconds", {{0, kMaxWait}}, 0, v)) return false;
        advance(v[0]);
    } else if (cmd == "tap") {
        if (!numbers("x y", {kCoord, kCoord}, 0, v)) return false;
        tap({float(v[0]), float(v[1])});
    } else if (cmd == "drag") {
        if (!numbers("x0 y0 x1 y1 [seconds]", {kCoord, kCoord, kCoord, kCoord, {0, kMaxDrag}}, 1, v)) return false;
        drag({float(v[0]), float(v[1])}, {float(v[2]), float(v[3])}, v.size() > 4 ? v[4] : 0.3);
    } else if (cmd == "type" || cmd == "compose" || cmd == "commit") {
        // Everything after the one space that follows the command word.
        const size_t start = line.find_first_not_of(" \t"), skip = cmd.size() + 1;
        const std::string text = start + skip <= line.size() ? line.substr(start + skip) : std::string();
        if (text.empty() && cmd != "compose") return refuse("needs the text to " + cmd);
        if (cmd == "type") {
            type(text);
        } else if (cmd == "compose") {
            d.textComposing(text);  // an input method's word on its way; none ends it
        } else {
            d.textComposing("");  // the input method hands over its whole word at once
            d.textTyped(text);
        }
    } else if (cmd == "key") {
        static const std::map<std::string, PlayKey> playKeys = {
            {"tab", PlayKey::Tab},     {"shift+tab", PlayKey::ShiftTab}, {"up", PlayKey::Up},
            {"down", PlayKey::Down},   {"left", PlayKey::Left},          {"right", PlayKey::Right},
            {"enter", PlayKey::Enter}, {"1", PlayKey::Digit1},           {"2", PlayKey::Digit2},
            {"3", PlayKey::Digit3},    {"4", PlayKey::Digit4},           {"5", PlayKey::Digit5},
            {"6", PlayKey::Digit6},    {"7", PlayKey::Digit7},           {"8", PlayKey::Digit8},
            {"9", PlayKey::Digit9},    {"0", PlayKey::Digit0}};
        const std::string name = args.count() == 1 ? args.word(0) : std::string();
        if (name == "backspace") {
            if (d.wantsTextInput()) d.textKey(TextKey::Erase);
            else if (!d.keyPressed(PlayKey::Erase)) d.keyReleased(KeyCode::Back);  // as the desktop's Backspace
        } else if (name == "escape") {
            d.keyReleased(KeyCode::Back);
        } else if (name == "space") {
            if (d.wantsTextInput()) d.textTyped(" ");  // a space in the name being typed
            else d.keyPressed(PlayKey::Space);
        } else if (auto it = playKeys.find(name); it != playKeys.end()) {
            d.keyPressed(it->second);
        } else {
            return refuse("needs one of backspace, enter, escape, space, tab, shift+tab, up, down, left, right, 0-9");
        }
    } else if (cmd == "shot") {
        if (args.count() != 1) return refuse("needs one file name");
        if (!shot_ || !shot_(args.word(0))) return refuse("could not write " + args.word(0));
    } else if (cmd == "drawlist") {
        if (args.count() != 1) return refuse("needs one file name");
        if (!drawList_ || !drawList_(args.word(0))) return refuse("could not write " + args.word(0));
    } else if (args.count() != 0) {
        return refuse(cmd == "back" || cmd == "background" || cmd == "foreground" || cmd == "dump" || cmd == "sounds" ||
                                  cmd == "mirror"
                          ? "takes no arguments"
                          : "unknown command");
    } else if (cmd == "back") {
        d.keyReleased(KeyCode::Back);
    } else if (cmd == "background") {
        app_.applicationDidEnterBackground();
    } else if (cmd == "foreground") {
        app_.applicationWillEnterForeground();
    } else if (cmd == "dump") {
        dump();
    } else if (cmd == "sounds") {
        sounds();
    } else if (cmd == "mirror") {
        mirror();
    } else {
        return refuse("unknown command");
    }
    return true;
}

int ScriptDriver::runStream(std::istream& in, bool interactive) {
    std::string line;
    int failures = 0;
    while (!Director::instance().isEnded() && std::getline(in, line)) {
        bool ok = run(line);
        if (!ok) ++failures;
        if (interactive) {
            std::istringstream l(line);
            std::string cmd;
            if ((l >> cmd) && cmd[0] != '#' && cmd != "dump" && cmd != "sounds" && cmd != "mirror")
                out_ << "{\"" << (ok ? "ok" : "error") << "\":\"" << jsonEscape(cmd) << "\"}\n";
            out_.flush();
        }
    }
    return failures;
}

}  // namespace eng
