#include "quiz/NumberPad.h"

#include "actions/Action.h"
#include "base/Color.h"
#include "common/Sound.h"
#include "quiz/Question.h"
#include "scene/Director.h"
#include "scene/Focus.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr float kScreenWidth = 720;  // the design screen the two rows fill
constexpr float kNumberSize = 72;
constexpr float kDigitSize = 64;
constexpr Color3 kInk{58, 42, 26};        // the written number, dark on the white box
constexpr Color3 kRightInk{25, 122, 53};  // the right number turns green
constexpr Color3 kWrongInk{198, 47, 47};
constexpr float kKeyFlashSeconds = 0.12f;
// A wrong number: the box shakes as a dimmed answer button does, then is emptied.
constexpr float kShakeDistance = 14, kShakeStepSeconds = 0.05f;
constexpr int kShakeSwings = 3;

const char* pictureOf(PadKey::Role role) {
    switch (role) {
        case PadKey::Role::Erase: return "pad_clear.png";
        case PadKey::Role::Ok: return "pad_ok.png";
        default: return "pad_key.png";
    }
}
}  // namespace

PadKey::PadKey(NumberPad* pad, Role role, int digit) : role(role), digit(digit), pad(pad) {
    setTextureFile(pictureOf(role));
    TouchListener listener;
    listener.began = [this](const Touch& t) { return onTouchBegan(t); };
    setTouchListener(std::move(listener));
    setFocusable(true);
    if (role == Role::Digit) {
        auto label = Label::create(std::to_string(digit), "Arial", kDigitSize);
        // The picture's button body ends 13 units above its lower edge (room for the shadow).
        label->setPosition(contentSize().width / 2, contentSize().height / 2 + 5);
        addChild(label, 1);
    }
}

bool PadKey::onTouchBegan(const Touch& touch) {
    if (!pad || !isVisibleInTree() || !Focus::worldBox(this).contains(touch.location)) return false;
    flash();
    NumberPad* p = pad;
    switch (role) {
        case Role::Digit: p->typeDigit(digit); break;
        case Role::Erase: p->erase(); break;
        case Role::Ok: p->confirm(); break;
    }
    return true;
}

void PadKey::flash() {
    if (role != Role::Digit) return;
    setTextureFile("pad_key_down.png");
    runAction(sequence({delayTime(kKeyFlashSeconds), callFunc([this] { setTextureFile("pad_key.png"); })}));
}

Ptr<NumberPad> NumberPad::create(Question* question, Vec2 displayCentre, int maxDigits) {
    return make<NumberPad>(question, displayCentre, maxDigits);
}

NumberPad::NumberPad(Question* question, Vec2 displayCentre, int maxDigits)
    : question(question), maxDigits_(maxDigits < 1 ? 1 : maxDigits) {
    // Reading order (the focus ring's, the screen reader's): 1 to 5 and erase on top, 6 to
    // 9, 0 and OK below, as a child reads the keys.
    for (int i = 0; i < 12; ++i) {
        PadKey::Role role = i == 5 ? PadKey::Role::Erase : i == 11 ? PadKey::Role::Ok : PadKey::Role::Digit;
        int digit = role != PadKey::Role::Digit ? -1 : i < 5 ? i + 1 : i == 10 ? 0 : i;
        auto key = make<PadKey>(this, role, digit);
        key->setPosition(keyPosition(i));
        addChild(key);
        keys_.push_back(key);
    }
    display_ = Sprite::createWithFile("pad_display.png");
    display_->setPosition(displayCentre);
    addChild(display_);
    number_ = Label::create("", "Arial", kNumberSize);
    number_->setColor(kInk);
    number_->setPosition(display_->contentSize().width / 2, display_->contentSize().height / 2);
    display_->addChild(number_);
    KeyListener keys;
    keys.pressed = [this](PlayKey key) { return onKey(key); };
    setKeyListener(std::move(keys));
}

NumberPad::~NumberPad() {
    for (auto& key : keys_) key->pad = nullptr;
}

Vec2 NumberPad::keyPosition(int index) {
    const float step = kKeyWidth + kKeyGap;
    const float left = (kScreenWidth - 6 * kKeyWidth - 5 * kKeyGap) / 2 + kKeyWidth / 2;
    const int row = index < 6 ? 0 : 1, column = index % 6;
    return Vec2(left + column * step, kBottomRow + kKeyHeight / 2 + (1 - row) * (kKeyHeight + kKeyGap));
}

PadKey* NumberPad::digitKey(int digit) const {
    for (auto& key : keys_)
        if (key->role == PadKey::Role::Digit && key->digit == digit) return key.get();
    return nullptr;
}
PadKey* NumberPad::eraseKey() const { return keys_[5].get(); }
PadKey* NumberPad::okKey() const { return keys_[11].get(); }

int NumberPad::writtenValue() const { return written_.empty() ? -1 : std::stoi(written_); }

void NumberPad::typeDigit(int digit) {
    if (judging_ || !question || question->isAnsweredRight() || digit < 0 || digit > 9) return;
    if (written_ == "0") written_.clear();  // no number begins with a nought
    if (static_cast<int>(written_.size()) >= maxDigits_) return;
    written_ += char('0' + digit);
    showWritten();
    g_say(Utterance().number(writtenValue()));
}

void NumberPad::erase() {
    if (judging_ || written_.empty()) return;
    written_.pop_back();
    showWritten();
    g_playSound("btn_click.mp3");
}

void NumberPad::confirm() {
    // OK with nothing written asks nothing: the child has not answered yet.
    if (judging_ || written_.empty() || !question) return;
    question->checkWritten(this);
}

void NumberPad::showWritten() {
    number_->setString(written_);
    number_->setColor(kInk);
}

void NumberPad::showRight() { number_->setColor(kRightInk); }

void NumberPad::showWrong() {
    number_->setColor(kWrongInk);
    judging_ = true;
    std::vector<Ptr<Action>> swings;
    for (int i = 0; i < kShakeSwings; ++i) {
        swings.push_back(moveBy(kShakeStepSeconds, Vec2(-kShakeDistance, 0)));
        swings.push_back(moveBy(2 * kShakeStepSeconds, Vec2(2 * kShakeDistance, 0)));
        swings.push_back(moveBy(kShakeStepSeconds, Vec2(-kShakeDistance, 0)));
    }
    swings.push_back(callFunc([this] {
        judging_ = false;
        written_.clear();
        showWritten();
    }));
    display_->runAction(sequence(std::move(swings)));
}

bool NumberPad::takesKeys() const {
    if (!question || question->isAnsweredRight() || !isVisibleInTree()) return false;
    Scene* scene = Director::instance().runningScene();
    if (!scene) return false;
    for (Node* node : Focus::focusables(scene))
        if (node == keys_.front().get()) return true;
    return false;
}

bool NumberPad::onKey(PlayKey key) {
    const int digit = digitOfKey(key);
    if (digit < 0 && key != PlayKey::Erase && key != PlayKey::Enter) return false;
    if (!takesKeys()) return false;
    if (digit >= 0) {
        typeDigit(digit);
        if (PadKey* k = digitKey(digit)) k->flash();
        return true;
    }
    if (key == PlayKey::Erase) {
        erase();
        return true;
    }
    // Enter: OK for a written number, unless the ring is on a key to press.
    const Focus& focus = Director::instance().focus();
    if (written_.empty() || (focus.ringShown() && focus.focused())) return false;
    confirm();
    return true;
}
