#include "parents/ParentalGateLayer.h"

#include <algorithm>
#include <cstdlib>

#include "base/Clock.h"
#include "common/CreateInitialised.h"
#include "common/Sound.h"
#include "common/StringDictionary.h"
#include "common/WordLabel.h"
#include "scene/Director.h"
#include "storage/Settings.h"

using namespace eng;

namespace {
// Kept across openings: the next gate never asks the last task again.
GateTask s_lastTask;

// The tries and the rest belong to the device and are stored, so that neither closing
// the gate nor starting the game again gives a child fresh tries: the wrong answers since
// the last rest (or the last pass), and when the rest ends (seconds since 1970, as text:
// the store's numbers are 32 bits).
constexpr const char* kWrongTriesKey = "device_gate_wrong_tries";
constexpr const char* kRestUntilKey = "device_gate_rest_until";

Settings& store() { return Settings::instance(); }

int storedWrongTries() { return std::clamp(store().getInt(kWrongTriesKey, 0), 0, ParentalGateLayer::kTriesPerOpening); }

int64_t storedRestUntil() {
    const std::string text = store().getString(kRestUntilKey, "");
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' ? value : 0;
}

void storeLockout(int wrongTries, int64_t restUntil) {
    if (wrongTries == storedWrongTries() && restUntil == storedRestUntil()) return;
    if (wrongTries) store().setInt(kWrongTriesKey, wrongTries);
    else store().remove(kWrongTriesKey);
    if (restUntil) store().setString(kRestUntilKey, std::to_string(restUntil));
    else store().remove(kRestUntilKey);
    store().flush();
}

// True while the rest after the last wrong tries goes on. A rest that would end further
// away than a whole rest means the clock was set back: it is over, or the gate could stay
// shut for days.
bool resting(int64_t now) {
    const int64_t until = storedRestUntil();
    if (until == 0) return false;
    if (now < until && until - now <= ParentalGateLayer::kRestSeconds) return true;
    storeLockout(0, 0);  // over: the next round has its full tries
    return false;
}

constexpr float kPanelX = 40, kPanelY = 150, kPanelWidth = 640, kPanelHeight = 980;
constexpr float kHoldWidth = 360, kHoldHeight = 200;
const Vec2 kHoldCentre(320, 480);  // in the panel
const WordStyle kInstructionStyle{40, parentcolors::ink, 580};

Color4 opaque(Color3 c) { return Color4{c.r, c.g, c.b, 255}; }
}  // namespace

Ptr<ParentalGateLayer> ParentalGateLayer::create(std::function<void()> onPassed) {
    return g_createInitialised<ParentalGateLayer>(std::move(onPassed));
}

void ParentalGateLayer::endRest() { storeLockout(0, 0); }

bool ParentalGateLayer::init() {
    setKeepsSwitchesOff(true);  // a grown-up answers the gate
    initColor(Color4{20, 24, 32, 190});
    auto panel = ColorLayer::create(Color4{250, 246, 236, 255}, kPanelWidth, kPanelHeight);
    panel->setPosition(kPanelX, kPanelY);
    addChild(panel);
    panel_ = panel.get();
    g_addWord(panel_, "word_gate_title", Vec2(kPanelWidth / 2, kPanelHeight - 70),
              WordStyle{52, parentcolors::blue, 500});

    auto menu = Menu::create();
    menu->setPosition(0, 0);
    close_ = ParentButton::create("\u00d7", Size(90, 90), parentcolors::grey, [this](MenuItem*) { close(); }, 64);
    close_->setPosition(kPanelWidth - 60, kPanelHeight - 60);
    menu->addItem(close_);
    panel_->addChild(menu, 2);
    setUpModalTouches(menu.get());
    buildPad(menu.get());

    holdBox_ = ColorLayer::create(opaque(parentcolors::blue), kHoldWidth, kHoldHeight);
    holdBox_->setPosition(kHoldCentre.x - kHoldWidth / 2, kHoldCentre.y - kHoldHeight / 2);
    panel_->addChild(holdBox_, 1);
    holdBar_ = ColorLayer::create(opaque(parentcolors::green), 0, kHoldHeight);
    holdBox_->addChild(holdBar_, 0);
    holdWord_ = g_makeWord("word_gate_hold_button", WordStyle{44, colors::white, kHoldWidth - 30});
    holdWord_->setPosition(kHoldWidth / 2, kHoldHeight / 2);
    holdBox_->addChild(holdWord_, 1);

    // The hold button is not a menu button: it counts how long a finger stays on it.
    TouchListener l;
    l.began = [this](const Touch& t) {
        if (step_ == Step::Hold && touchOnHoldButton(t.location)) {
            holding_ = true;
            heldFor_ = 0;
            return true;
        }
        return onTouchBegan(t);
    };
    l.moved = [this](const Touch& t) {
        if (holding_ && !touchOnHoldButton(t.location)) showHoldStep();  // slid off: start again
        else onTouchMoved(t);
    };
    l.ended = [this](const Touch& t) {
        if (holding_) showHoldStep();  // let go too soon
        else onTouchEnded(t);
    };
    l.cancelled = [this](const Touch& t) {
        if (holding_) showHoldStep();
        else onTouchCancelled(t);
    };
    setTouchListener(std::move(l));
    scheduleUpdate();

    if (resting(currentTimeSeconds())) showRest();
    else showHoldStep();
    return true;
}

void ParentalGateLayer::buildPad(Node* menu) {
    auto entry = ColorLayer::create(Color4{255, 255, 255, 255}, 300, 100);
    entry->setPosition(kPanelWidth / 2 - 150, 665);
    panel_->addChild(entry, 1);
    entryBox_ = entry;
    // Three columns of keys: 1 2 3 / 4 5 6 / 7 8 9 / erase 0 OK.
    const float columns[3] = {160, 320, 480};
    const float rows[4] = {590, 450, 310, 170};
    const Size key(140, 120);
    auto addKey = [&](Ptr<ParentButton> button, int column, int row) {
        button->setPosition(columns[column], rows[row]);
        static_cast<Menu*>(menu)->addItem(button);
    };
    for (int digit = 0; digit <= 9; ++digit) {
        digits_[digit] = ParentButton::create(std::to_string(digit), key, parentcolors::light,
                                             [this, digit](MenuItem*) { typeDigit(digit); }, 56);
        if (digit == 0) addKey(digits_[digit], 1, 3);
        else addKey(digits_[digit], (digit - 1) % 3, (digit - 1) / 3);
    }
    erase_ = ParentButton::create("\u2190", key, parentcolors::grey, [this](MenuItem*) { eraseDigit(); }, 52);
    addKey(erase_, 0, 3);
    ok_ = ParentButton::create(g_getString("word_gate_ok"), key, parentcolors::green, [this](MenuItem*) { confirm(); }, 44);
    addKey(ok_, 2, 3);
}

void ParentalGateLayer::setInstruction(const std::string& text) {
    if (instruction_) panel_->removeChild(instruction_.get());
    instruction_ = g_makeWordText(text, kInstructionStyle);
    instruction_->setPosition(kPanelWidth / 2, kPanelHeight - 170);
    panel_->addChild(instruction_, 1);
}

void ParentalGateLayer::showParts(bool holdButton, bool pad) {
    holdBox_->setVisible(holdButton);
    entryBox_->setVisible(pad);
    for (auto& d : digits_) d->setVisible(pad);
    erase_->setVisible(pad);
    ok_->setVisible(pad);
}

void ParentalGateLayer::showHoldStep() {
    step_ = Step::Hold;
    holding_ = false;
    heldFor_ = 0;
    holdBar_->setContentSize(Size(0, kHoldHeight));
    showParts(true, false);
    setInstruction(g_getString("word_gate_hold"));
}

void ParentalGateLayer::showAnswerStep() {
    step_ = Step::Answer;
    holding_ = false;
    task_ = g_nextGateTask(s_lastTask);
    s_lastTask = task_;
    entry_.clear();
    showParts(false, true);
    setInstruction(g_gateQuestion(task_));
    typeDigit(-1);  // shows the empty entry
}

void ParentalGateLayer::showRest() {
    step_ = Step::Resting;
    showParts(false, false);
    setInstruction(g_getString("word_gate_rest"));
}

void ParentalGateLayer::update(float dt) {
    if (!holding_) return;
    heldFor_ += dt;
    holdBar_->setContentSize(Size(kHoldWidth * std::min(1.0f, heldFor_ / kHoldSeconds), kHoldHeight));
    if (heldFor_ >= kHoldSeconds) showAnswerStep();
}

bool ParentalGateLayer::touchOnHoldButton(Vec2 location) const {
    Vec2 local = holdBox_->convertToNodeSpace(location);
    return local.x >= 0 && local.y >= 0 && local.x <= kHoldWidth && local.y <= kHoldHeight;
}

void ParentalGateLayer::typeDigit(int digit) {
    if (digit >= 0 && entry_.size() < kMaxDigits) entry_ += static_cast<char>('0' + digit);
    if (entryWord_) entryBox_->removeChild(entryWord_.get());
    entryWord_ = g_makeWordText(entry_, WordStyle{64, parentcolors::ink, 280});
    entryWord_->setPosition(150, 50);
    entryBox_->addChild(entryWord_, 1);
}

void ParentalGateLayer::eraseDigit() {
    if (!entry_.empty()) entry_.pop_back();
    typeDigit(-1);
}

void ParentalGateLayer::confirm() {
    if (entry_.empty()) return;
    if (entry_ == std::to_string(task_.answer())) {
        g_playSound("btn_click.mp3");
        storeLockout(0, 0);
        auto passed = std::move(onPassed_);
        close();
        if (passed) passed();
        return;
    }
    g_playSound("false.mp3");
    const int wrongTries = storedWrongTries() + 1;
    if (wrongTries >= kTriesPerOpening) {
        storeLockout(0, currentTimeSeconds() + kRestSeconds);
        close();
        return;
    }
    storeLockout(wrongTries, 0);
    showAnswerStep();  // a new task for the next try
}

void ParentalGateLayer::close() {
    Ptr<Node> keep(this);
    unscheduleAll();
    removeFromParent();
}
