// An answer button: a sprite-sheet picture in one of four fixed layouts (2, 3, 4 or 6
// buttons) that judges a touch starting on it at once, on touch-down, through its
// question. It shows a right or wrong picture when judged (in calm mode a wrong one only
// shakes and dims); the seconds a wrong answer costs are shown on the play screen's clock.
// A button given a drop target is answered by dragging it there instead (a sign into the
// gap of "47 ? 74"): it follows the finger, small as a tile, and is judged when let go
// over the target; let go elsewhere it goes back to its place and asks nothing. A tap
// (a touch that hardly moved: a key, a switch, a screen reader) still answers it.
#pragma once
#include <string>

#include "base/Geometry.h"
#include "actions/Action.h"
#include "scene/Sprite.h"

class Question;

class AnswerButton : public eng::Sprite {
public:
    static eng::Ptr<AnswerButton> create(Question* question, int optionIndex, int optionCount);
    AnswerButton(Question* question, int optionIndex, int optionCount);

    void showRight();
    void showWrong();
    // A wrong answer in calm mode: the button keeps its picture, shakes for a moment and
    // stays dimmed, so the child sees "not this one" and tries another.
    void shakeAndDim();
    // Dims the button's number or picture with it.
    void setOpacity(uint8_t opacity) override;
    void setFramePictures(const char*) {}
    // The answer as the child sees it: the button's number or word, else its place
    // ("option 2"); what the answer history keeps.
    std::string shownAnswer() const;
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "MyOptionItem"; }

    // Centre of slot `optionIndex` of a layout whose button picture is `h` units high;
    // (0, 28) for a slot or layout that does not exist.
    static eng::Vec2 slotPosition(int optionIndex, int optionCount, int h);
    // The normal, right (state 1) and wrong (state -1) pictures of a layout; "" when none.
    static std::string pictureFor(int optionCount, int state);

    // Answered by dragging onto `target` (let go within `area`, centred on it).
    void setDropTarget(eng::Node* target, eng::Size area);
    bool isDraggable() const { return dropTarget_ != nullptr; }

    int optionIndex;
    Question* question;  // not owned; cleared when the question goes
    int answerState = 0;  // 0 not judged, 1 right, -1 wrong
    int optionCount;

private:
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void returnToRest();

    eng::Ptr<eng::Node> dropTarget_;
    eng::Size dropArea_;
    bool dragged_ = false;     // the touch on it has moved past a tap
    eng::Vec2 dragStart_;      // where the button stood when the touch began

    eng::Ptr<eng::Action> shake_;   // the shake running, if any
    eng::Vec2 restingPlace_;        // where the button stands when it does not shake
};
