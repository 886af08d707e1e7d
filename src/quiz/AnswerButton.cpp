#include "quiz/AnswerButton.h"

#include <cmath>

#include "actions/Action.h"
#include "base/Color.h"
#include "quiz/Question.h"
#include "scene/Focus.h"
#include "scene/Label.h"

using namespace eng;

namespace {
// Both fixed offsets of the layouts: the button rows rest 100 + 28 units above the bottom.
constexpr float kRowBase = 128;
// The calm mistake: three quick swings left and right, then the button rests dimmed.
constexpr float kShakeDistance = 14;
constexpr float kShakeStepSeconds = 0.05f;
constexpr int kShakeSwings = 3;
constexpr float kDimSeconds = 0.3f;
constexpr uint8_t kDimmedOpacity = 110;
// A drag: a touch that moves further than this is no tap; the button then shrinks to the
// size of a tile under the finger.
constexpr float kTapDistance = 14;
constexpr float kDraggedScale = 0.7f;

void setSubtreeOpacity(Node* node, uint8_t opacity) {
    for (auto& child : node->children()) {
        child->setOpacity(opacity);
        setSubtreeOpacity(child.get(), opacity);
    }
}
}  // namespace

Ptr<AnswerButton> AnswerButton::create(Question* question, int optionIndex, int optionCount) {
    return make<AnswerButton>(question, optionIndex, optionCount);
}

AnswerButton::AnswerButton(Question* question, int optionIndex, int optionCount)
    : optionIndex(optionIndex), question(question), optionCount(optionCount) {
    std::string picture = pictureFor(optionCount, 0);
    if (!picture.empty()) setSpriteFrame(picture);
    setPosition(slotPosition(optionIndex, optionCount, static_cast<int>(contentSize().height)));
    TouchListener listener;
    listener.began = [this](const Touch& t) { return onTouchBegan(t); };
    listener.moved = [this](const Touch& t) { onTouchMoved(t); };
    listener.ended = [this](const Touch& t) { onTouchEnded(t); };
    listener.cancelled = [this](const Touch&) { returnToRest(); };
    setTouchListener(std::move(listener));
    // Keys reach the answers as taps do; the digits 1 to 4 choose them in reading order.
    setFocusable(true);
    setNumberedChoice(true);
}

std::string AnswerButton::pictureFor(int optionCount, int state) {
    const char* base = nullptr;
    switch (optionCount) {
        case 2:
        case 4: base = "optbg"; break;
        case 3: base = "optbg3"; break;
        case 6: base = "optbg2"; break;
        default: return {};
    }
    const char* suffix = state > 0 ? "_t" : state < 0 ? "_f" : "";
    return std::string(base) + suffix + ".png";
}

Vec2 AnswerButton::slotPosition(int optionIndex, int optionCount, int h) {
    const Vec2 outside(0, 28);
    float upper = 1.5f * h + kRowBase, lower = 0.5f * h + kRowBase;
    switch (optionCount) {
        case 2:
        case 4: {
            int slots = optionCount;
            if (optionIndex < 0 || optionIndex >= slots) return outside;
            return Vec2(optionIndex % 2 == 0 ? 180.f : 540.f, optionIndex < 2 ? upper : lower);
        }
        case 3:
            if (optionIndex < 0 || optionIndex >= 3) return outside;
            return Vec2(120.f + 240.f * optionIndex, lower);
        case 6:
            if (optionIndex < 0 || optionIndex >= 6) return outside;
            return Vec2(120.f + 240.f * (optionIndex % 3), optionIndex < 3 ? upper : lower);
        default: return outside;
    }
}

bool AnswerButton::onTouchBegan(const Touch& touch) {
    // Tested against the resting place in the container, which is the screen once the
    // container rests at (0, 0).
    if (!question || !boundingBox().contains(touch.location)) return false;
    if (!isDraggable()) {
        question->checkResult(this);
        return true;
    }
    if (question->isAnsweredRight()) return true;
    dragged_ = false;
    dragStart_ = position();
    return true;
}

void AnswerButton::setDropTarget(Node* target, Size area) {
    dropTarget_ = target;
    dropArea_ = area;
}

void AnswerButton::onTouchMoved(const Touch& touch) {
    if (!isDraggable() || !question || question->isAnsweredRight()) return;
    const Vec2 moved = touch.location - touch.startLocation;
    if (!dragged_ && std::hypot(moved.x, moved.y) < kTapDistance) return;
    if (!dragged_) {
        dragged_ = true;
        if (shake_) stopAction(shake_.get());
        setScale(kDraggedScale);
    }
    setPosition(dragStart_ + moved);
}

void AnswerButton::onTouchEnded(const Touch& touch) {
    if (!isDraggable() || !question) return;
    if (!dragged_) {
        question->checkResult(this);  // a tap
        return;
    }
    returnToRest();
    const Rect target = Focus::worldBox(dropTarget_.get());
    const Rect area(target.midX() - dropArea_.width / 2, target.midY() - dropArea_.height / 2, dropArea_.width,
                    dropArea_.height);
    if (area.contains(touch.location)) question->checkResult(this);
}

void AnswerButton::returnToRest() {
    if (!dragged_) return;
    dragged_ = false;
    setScale(1);
    setPosition(dragStart_);
}

std::string AnswerButton::shownAnswer() const {
    for (auto& child : children())
        if (auto* label = dynamic_cast<const Label*>(child.get())) return label->string();
    return "option " + std::to_string(optionIndex + 1);
}

void AnswerButton::showRight() {
    answerState = 1;
    std::string picture = pictureFor(optionCount, 1);
    if (!picture.empty()) setSpriteFrame(picture);
}

void AnswerButton::showWrong() {
    answerState = -1;
    std::string picture = pictureFor(optionCount, -1);
    if (!picture.empty()) setSpriteFrame(picture);
    // What the mistake costs is shown on the clock (QuizScreen::showTimeLoss), not over the
    // button's number
}

void AnswerButton::shakeAndDim() {
    answerState = -1;
    // A second tap while it shakes starts the shake again from the button's own place.
    if (shake_) {
        stopAction(shake_.get());
        setPosition(restingPlace_);
    }
    restingPlace_ = position();
    std::vector<Ptr<Action>> swings;
    for (int i = 0; i < kShakeSwings; ++i) {
        swings.push_back(moveBy(kShakeStepSeconds, Vec2(-kShakeDistance, 0)));
        swings.push_back(moveBy(2 * kShakeStepSeconds, Vec2(2 * kShakeDistance, 0)));
        swings.push_back(moveBy(kShakeStepSeconds, Vec2(-kShakeDistance, 0)));
    }
    swings.push_back(callFunc([this] { shake_ = nullptr; }));
    shake_ = sequence(std::move(swings));
    runAction(shake_.get());
    runAction(fadeTo(kDimSeconds, kDimmedOpacity));
}

void AnswerButton::setOpacity(uint8_t opacity) {
    Sprite::setOpacity(opacity);
    setSubtreeOpacity(this, opacity);
}
