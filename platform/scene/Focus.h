// Keyboard and switch play: the focus ring over one focusable node of the running scene.
//
// The nodes that can take the focus are those marked focusable (menu items, answer
// buttons, list rows, crossword cells and tiles), running, visible and at least partly on
// the screen; while a focus scope (a modal dialog) is open, only those inside the
// front-most scope. They are taken in reading order: rows from the top down, each row
// from left to right. Tab and Shift+Tab go forward and back in that order; an arrow goes
// to the nearest node that way (past the end of a row, on to the next one in reading
// order). Pressing taps the middle of the focused node through the director, the same
// path a finger takes, so a screen cannot tell a key from a tap.
//
// The ring shows once a key is used and hides again on a tap. With one switch the focus
// steps forward by itself every few seconds (on the director's clock) and the switch
// presses; with two, one switch steps and the other presses. While switch access is on,
// a tap anywhere presses the focused node. Grown-ups' screens keep switch access off.
//
// The browser's screen reader mirror and the tests use the same calls: focusables(root),
// focused(), setFocus(node), press().
#pragma once
#include <vector>

#include "base/Ref.h"
#include "scene/Node.h"

namespace eng {

class DrawContext;

enum class FocusMove { Next, Previous, Up, Down, Left, Right };
enum class SwitchAccess { Off, OneSwitch, TwoSwitches };

class Focus {
public:
    // The nodes under `root` that can take the focus now, in reading order.
    static std::vector<Node*> focusables(Node* root);
    // The front-most running, visible focus scope under `root` (an open dialog), or null.
    static Node* frontScope(Node* root);
    // Where a node is on the screen, in design units (its content box, or its children's
    // when it has no size of its own).
    static Rect worldBox(const Node* node);

    // The focused node of the running scene, or null when none is (or it has gone).
    Node* focused() const;
    // Focuses `node` (one of focusables()) and shows the ring; false for any other node.
    bool setFocus(Node* node);
    // Moves the focus and shows the ring; with no focus yet, the first node takes it.
    void move(FocusMove direction);
    // Taps the focused node; false when nothing is focused.
    bool press();
    // Focuses and presses the n-th numbered choice (1 based, in reading order).
    bool pressNumberedChoice(int n);

    bool ringShown() const { return ringShown_; }
    void showRing();
    void hideRing() { ringShown_ = false; }

    void setSwitchAccess(SwitchAccess mode, float stepSeconds);
    // The mode the child's setting asks for, and the one that holds now (off while a
    // grown-ups' screen, Node::keepsSwitchesOff, is on the screen).
    SwitchAccess switchAccess() const { return switchMode_; }
    SwitchAccess activeSwitchAccess() const;
    float switchStepSeconds() const { return stepSeconds_; }

    // The director's side: a touch that is not the focus's own press (true: the touch is
    // used up as a switch press); time passing; the seconds until the ring steps by itself;
    // the ring drawn above everything; back to a fresh start.
    bool touchStarted();
    void screenChanged();  // lets go of the old screen's node (and its pictures)
    void update(float dt);
    double timeToNextStep() const;
    void drawRing(DrawContext& ctx) const;
    void reset();

    static constexpr int kPressTouchId = 9999;

private:
    Node* validFocus() const;
    Ptr<Node> focused_;
    bool ringShown_ = false, pressing_ = false;
    SwitchAccess switchMode_ = SwitchAccess::Off;
    float stepSeconds_ = 2, sinceStep_ = 0;
};

}  // namespace eng
