#include "app/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "base/Log.h"
#include "scene/Director.h"

namespace eng {

ScriptDriver::ScriptDriver(Application& app, ShotFunction shot, std::ostream& out)
    : app_(app), shot_(std::move(shot)), out_(out) {}

void ScriptDriver::advance(double seconds) {
    // Whole frames; a wait of 3.2 s is 192 frames of 1/60 s.
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames && !Director::instance().isEnded(); ++i) Director::instance().step(float(kFrame));
}

void ScriptDriver::tap(Vec2 p) {
    Director::instance().touchBegan(0, p);
    Director::instance().touchEnded(0, p);
}

void ScriptDriver::drag(Vec2 from, Vec2 to, double seconds) {
    Director& d = Director::instance();
    d.touchBegan(0, from);
    long frames = std::max(1L, std::lround(seconds / kFrame));
    for (long i = 1; i <= frames; ++i) {
        float t = float(i) / float(frames);
        d.step(float(kFrame));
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

namespace {
void dumpNode(Node* n, int depth, bool parentVisible, const Transform& parentWorld, std::ostream& out) {
    Transform world = parentWorld * n->nodeToParentTransform();
    Size s = n->contentSize();
    Rect box = world.applyToRect(Rect(0, 0, s.width, s.height));
    bool visible = parentVisible && n->isVisible();
    auto num = [](float v) {
        std::ostringstream o;
        float r = std::round(v * 10) / 10;
        if (r == std::floor(r)) o << static_cast<long>(r);
        else o << std::fixed << std::setprecision(1) << r;
        return o.str();
    };
    out << "{\"depth\":" << depth << ",\"class\":\"" << jsonEscape(n->className()) << "\",\"tag\":" << n->tag()
        << ",\"z\":" << n->zOrder() << ",\"x\":" << num(box.midX()) << ",\"y\":" << num(box.midY())
        << ",\"w\":" << num(box.size.width) << ",\"h\":" << num(box.size.height)
        << ",\"visible\":" << (visible ? "true" : "false") << ",\"opacity\":" << int(n->opacity());
    std::string frame = n->dumpFrame();
    if (!frame.empty()) out << ",\"frame\":\"" << jsonEscape(frame) << "\"";
    std::string text = n->dumpText();
    if (!text.empty()) out << ",\"text\":\"" << jsonEscape(text) << "\"";
    if (n->scale() != 1 || n->scaleY() != 1) out << ",\"scale\":" << num(n->scale());
    out << "}\n";
    for (Node* c : n->sortedChildren()) dumpNode(c, depth + 1, visible, world, out);
}
}  // namespace

void dumpSceneTree(Node* root, std::ostream& out) {
    if (root) dumpNode(root, 0, true, Transform{}, out);
    out << "{\"end\":true}\n";
    out.flush();
}

void ScriptDriver::dump() { dumpSceneTree(Director::instance().runningScene(), out_); }

bool ScriptDriver::run(const std::string& rawLine) {
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd)) return true;  // blank or comment
    Director& d = Director::instance();
    if (cmd == "wait") {
        double s = 0;
        if (!(in >> s) || s < 0 || s > 24 * 3600) { logError("script: wait needs seconds: " + rawLine); return false; }
        advance(s);
    } else if (cmd == "tap") {
        float x, y;
        if (!(in >> x >> y)) { logError("script: tap needs x y: " + rawLine); return false; }
        tap({x, y});
    } else if (cmd == "drag") {
        float x0, y0, x1, y1;
        double s = 0.3;
        if (!(in >> x0 >> y0 >> x1 >> y1)) { logError("script: drag needs x0 y0 x1 y1 [seconds]: " + rawLine); return false; }
        in >> s;
        drag({x0, y0}, {x1, y1}, std::clamp(s, 0.0, 60.0));
    } else if (cmd == "back") {
        d.keyReleased(KeyCode::Back);
    } else if (cmd == "background") {
        app_.applicationDidEnterBackground();
    } else if (cmd == "foreground") {
        app_.applicationWillEnterForeground();
    } else if (cmd == "shot") {
        std::string path;
        if (!(in >> path)) { logError("script: shot needs a file name: " + rawLine); return false; }
        if (!shot_ || !shot_(path)) { logError("script: could not write " + path); return false; }
    } else if (cmd == "dump") {
        dump();
    } else {
        logError("script: unknown command: " + rawLine);
        return false;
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
            if ((l >> cmd) && cmd[0] != '#' && cmd != "dump")
                out_ << "{\"" << (ok ? "ok" : "error") << "\":\"" << jsonEscape(cmd) << "\"}\n";
            out_.flush();
        }
    }
    return failures;
}

}  // namespace eng
