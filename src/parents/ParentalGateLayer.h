// The parental gate: stands before the parents' corner and before anything that leaves
// the game (the rating buttons). A grown-up first presses and holds a button for two
// seconds, then types the answer to a multiplication written in words (GateTask.h) on a
// number pad. The right answer closes the gate and runs what it guarded; two wrong answers
// in a row close it, and it then rests for a minute, so a child tapping at random gets a
// couple of tries a minute. The tries and the rest are stored for the device: closing the
// gate with the cross or starting the game again gives no fresh tries. The cross closes
// it at any time. It claims every touch while open.
#pragma once
#include <functional>

#include "common/ModalDialogLayer.h"
#include "parents/GateTask.h"
#include "parents/ParentButton.h"
#include "scene/Label.h"

class ParentalGateLayer : public ModalDialogLayer {
public:
    static constexpr float kHoldSeconds = 2;
    static constexpr int kTriesPerOpening = 2;
    static constexpr int kRestSeconds = 60;
    static constexpr int kMaxDigits = 3;
    static constexpr int kZOrder = 900;  // above every other dialog

    enum class Step { Hold, Answer, Resting };

    static eng::Ptr<ParentalGateLayer> create(std::function<void()> onPassed);
    bool init();
    void update(float dt) override;

    Step step() const { return step_; }
    const GateTask& task() const { return task_; }
    const std::string& entry() const { return entry_; }

    // The nodes a grown-up touches (tests aim at them).
    eng::Node* holdButton() const { return holdBox_.get(); }
    eng::Node* digitButton(int digit) const { return digits_[digit].get(); }
    eng::Node* okButton() const { return ok_.get(); }
    eng::Node* closeButton() const { return close_.get(); }

    // Ends the rest and forgets the wrong tries (a new test starts afresh).
    static void endRest();

    explicit ParentalGateLayer(std::function<void()> onPassed) : onPassed_(std::move(onPassed)) {}

private:

    void buildPad(eng::Node* panel);
    void showParts(bool holdButton, bool pad);
    void showHoldStep();
    void showAnswerStep();
    void showRest();
    void typeDigit(int digit);
    void eraseDigit();
    void confirm();
    void close();
    void setInstruction(const std::string& text);
    bool touchOnHoldButton(eng::Vec2 location) const;

    std::function<void()> onPassed_;
    Step step_ = Step::Hold;
    GateTask task_;
    std::string entry_;
    bool holding_ = false;
    float heldFor_ = 0;

    eng::Ptr<eng::Node> instruction_;
    eng::Node* panel_ = nullptr;
    eng::Ptr<eng::ColorLayer> holdBox_, holdBar_;
    eng::Ptr<eng::Node> holdWord_;
    eng::Ptr<eng::ColorLayer> entryBox_;
    eng::Ptr<eng::Node> entryWord_;
    eng::Ptr<ParentButton> digits_[10], erase_, ok_, close_;
};
