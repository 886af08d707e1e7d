// The scripted driver: plays the game from text commands, one per line.
//   wait 3.2                  advance virtual time by 3.2 s (in 1/60 s frames)
//   tap 360 630               a touch down and up at design coordinates
//   drag x0 y0 x1 y1 0.3      a touch that moves from one point to another in 0.3 s
//   back                      the device back key
//   type Anne-Marie           text typed on a physical keyboard, one character at a time
//                             (the rest of the line as it stands, spaces included)
//   key backspace|enter       Backspace (erases typed text, or is the back key when no
//                             screen takes text) or Enter (ends typing, or presses)
//   key tab|shift+tab|up|down|left|right|space|escape|1|2|3|4
//                             the keys of keyboard play: move the focus ring, press
//                             (space), go back (escape), choose answer 1 to 4
//   background / foreground   the app leaves and comes back
//   shot file.png             what the screen shows now, as a PNG
//   dump                      the scene tree as JSON lines, then {"end":true}; a label
//                             whose text does not fit its room adds "overflow" (why), the
//                             node the focus ring is on adds "focus":true
//   sounds                    every effect, music and speech request since the last call,
//                             one JSON line each ({"kind":"speech","file":...}), then
//                             {"end":true}; speech lines add "files" (every clip) and "text"
//                             (the clip names said, "," for a pause)
//   mirror                    what a screen reader is given: one JSON line with the heading,
//                             what was said last ("said") and the buttons in reading order
//                             ({"name":...,"x":...,"y":...})
// Blank lines and lines starting with # are skipped. A command with a word that is not a
// number, a number out of range (coordinates beyond +-10000, a wait beyond a day, a drag
// beyond a minute) or a word too many is refused with a log line and changes nothing.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "app/Application.h"
#include "scene/Node.h"

namespace eng {

class ScriptDriver {
public:
    // `shot` renders and writes a PNG; returns false on failure.
    using ShotFunction = std::function<bool(const std::string& path)>;
    ScriptDriver(Application& app, ShotFunction shot, std::ostream& out);

    // Runs one command; false when the line is not a command (logged).
    bool run(const std::string& line);
    // Runs every line of a stream; interactive mode answers each command at once.
    int runStream(std::istream& in, bool interactive);

    void advance(double seconds);
    // What one frame of time does (default: Director::step); a frame log draws and times it.
    void setStepFunction(std::function<void(float dt)> step) { step_ = std::move(step); }
    // `drawlist FILE`: what the screen draws now, one draw command a line (benchmarks).
    void setDrawListFunction(ShotFunction write) { drawList_ = std::move(write); }
    void tap(Vec2 p);
    void type(const std::string& text);
    void drag(Vec2 from, Vec2 to, double seconds);
    void dump();
    void sounds();
    void mirror();

    static constexpr double kFrame = 1.0 / 60.0;

private:
    Application& app_;
    ShotFunction shot_;
    std::ostream& out_;
    std::function<void(float dt)> step_;
    ShotFunction drawList_;
};

// One JSON object per visible-or-not node, in draw order (what `dump` prints).
void dumpSceneTree(Node* root, std::ostream& out);
std::string jsonEscape(const std::string& s);
// A number as dump prints it: one decimal at most, and null for NaN or infinity.
std::string jsonNumber(double v);

}  // namespace eng
