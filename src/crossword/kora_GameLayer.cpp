#include "crossword/kora_GameLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "actions/Action.h"
#include "audio/Audio.h"
#include "base/Log.h"
#include "common/CreateInitialised.h"
#include "common/GameHelpers.h"
#include "common/Motion.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/WordLabel.h"
#include "crossword/PuzzleData.h"
#include "crossword/kora_FinishDlgLayer.h"
#include "data/Profiles.h"
#include "host/HostBridge.h"
#include "resources/SpriteFrameCache.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"
#include "storage/Settings.h"

using namespace eng;

kora_GameLayer* g_kora_mainlayer = nullptr;

namespace {
constexpr const char* kTimerKey = "updateTime";
constexpr Vec2 kTipButtonPos{650, 405};
int s_showADS2Calls = 0;  // program-wide, never stored
}  // namespace

Ptr<kora_GameLayer> kora_GameLayer::create(const PassPara& para) {
    return g_createInitialised<kora_GameLayer>(para);
}

kora_GameLayer::kora_GameLayer(const PassPara& para) : session(para.passNum) {}

kora_GameLayer::~kora_GameLayer() {
    if (g_kora_mainlayer == this) g_kora_mainlayer = nullptr;
}

bool kora_GameLayer::init() {
    Audio::instance().stopBackgroundMusic();
    g_kora_mainlayer = this;
    setKeyListener(KeyListener{[this](KeyCode key) { mykeyBackClicked(key); }});
    initSpriteBatchNode();
    Size win = Director::instance().designSize();
    auto background = Sprite::createWithFrame("gm_bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);
    addParticle();
    initDic();
    createCtrlBtns();
    internalNextPass();
    explainOnce();
    return true;
}

// The first crossword a child opens says how it is played; the child's own key keeps
// that it was said.
void kora_GameLayer::explainOnce() {
    const std::string key = g_profileKey(kCrosswordExplainedKey);
    if (Settings::instance().getBool(key, false)) return;
    g_sayPhrase("say_crossword_help");
    Settings::instance().setBool(key, true);
    Settings::instance().flush();
}

void kora_GameLayer::initSpriteBatchNode() {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    cache.removeAll();
    cache.addSheet("kora/res.plist");
    cache.addSheet("kora/res2.plist");
}

void kora_GameLayer::addParticle() { g_addSnow(this); }

void kora_GameLayer::createCtrlBtns() {
    auto back = ImageMenuItem::create("kora/remain1.png", "kora/remain2.png",
                                      [this](MenuItem* s) { returnMainMenu(s); }, PictureSource::Frame);
    back->setPosition(50, 405);
    renewBtn = ImageMenuItem::create("kora/btn_renew_on.png", "kora/btn_renew_off.png",
                                     [this](MenuItem* s) { renew(s); }, PictureSource::Frame);
    renewBtn->setPosition(500, 405);
    tipBtn = ImageMenuItem::create("kora/btn_tip_on.png", "kora/btn_tip_off.png",
                                   [this](MenuItem* s) { buyTip(s); }, PictureSource::Frame);
    tipBtn->setPosition(kTipButtonPos);
    auto menu = Menu::create();
    menu->addItem(back);
    menu->addItem(renewBtn);
    menu->addItem(tipBtn);
    addChild(menu, 10);
    if (session.level() == 1) {
        auto hint = Sprite::createWithFrame("use_tip.png");
        hint->setScale(0.9f);
        hint->setPosition(215, 600);
        // The words sit in the bubble, right of its bulb (the tail reaches to the tip button)
        g_addWord(hint.get(), "word_tip_title", Vec2(380, 176), WordStyle{32, Color3{58, 42, 26}, 290});
        g_addWord(hint.get(), "word_tip_cost", Vec2(380, 138), WordStyle{26, Color3{154, 52, 18}, 290});
        addChild(hint, 108, kTipHintTag);
    }
}

void kora_GameLayer::internalNextPass() {
    session.begin(Director::instance().elapsedTime());
    curChengYu = nullptr;
    selectedBox = nullptr;
    firstTianKong = nullptr;
    chengYuArr.clear();
    removeChildByTag(kDialogTag);
    buildBoard();
    createFlowerBox();
    updateLabels();
    unschedule(kTimerKey);
    schedule(kTimerKey, [this](float dt) { updateTime(dt); }, 1.0f);
}

void kora_GameLayer::renew(MenuItem*) {
    showADS2();
    internalNextPass();
}

Box* kora_GameLayer::findOptionFor(const ChengYu_Box* cell) const {
    if (!cell) return nullptr;
    for (Box* option : optionBoxes)
        if (option->isVisible() && std::strcmp(option->para.text, cell->answer) == 0) return option;
    return nullptr;
}

bool kora_GameLayer::findAnswerFromOptionBtns(ChengYu_Box* cell) {
    Box* option = findOptionFor(cell);
    if (!option || !selectedBox) return false;
    selectedBox->setTianKong(option);
    return true;
}

void kora_GameLayer::buyTip(MenuItem*) {
    if (!selectedBox) return;
    showADS2();
    if (!session.canPayForTip()) {
        g_playSound("alert.mp3");
        removeChildByTag(kTipHintTag);
        showNormalTip(nullptr, Vec2());
        return;
    }
    // The right token may already sit in another blank: then there is nothing to give,
    // and nothing is charged.
    if (!findOptionFor(selectedBox)) {
        g_playSound("alert.mp3");
        return;
    }
    g_playSound("money.mp3");
    session.payForTip();
    updateLabels();
    findAnswerFromOptionBtns(selectedBox);

    char cost[16];
    std::snprintf(cost, sizeof cost, "%d", -CrosswordSession::kTipCost);
    auto floating = Label::create(cost, "Arial", 30);
    floating->setColor(colors::yellow);
    floating->setPosition(kTipButtonPos.x, kTipButtonPos.y + 20);
    addChild(floating, 20, kTipCostTag);
    floating->runAction(sequence({g_moveTo(0.7f, Vec2(kTipButtonPos.x, kTipButtonPos.y + 80)), removeSelf()}));
}

void kora_GameLayer::returnMainMenu(MenuItem*) { mykeyBackClicked(KeyCode::Back); }

void kora_GameLayer::mykeyBackClicked(KeyCode key) {
    if (key != KeyCode::Back) return;
    g_playSound("btn_click.mp3");
    g_showGradeSelect(TransitionKind::PageTurnBackward);
}

void kora_GameLayer::addToSelectedSeqArr(ChengYu_Box* cell, int) {
    ChengYu_Box* prev = selectedBox;
    selectedBox = cell;
    if (!cell || cell->fathers.empty()) return;
    auto& lines = cell->fathers;
    if (lines.size() == 1) {
        curChengYu = lines[0];
        return;
    }
    // Keep working along the line the previous blank shared with this one.
    ChengYu* byFirstLine = lines[lines[0]->bVertical ? 1 : 0];
    if (!prev || prev->fathers.empty()) {
        curChengYu = byFirstLine;
        return;
    }
    auto onCell = [&](ChengYu* line) { return line && (line == lines[0] || line == lines[1]); };
    ChengYu* prevA = prev->fathers[0];
    ChengYu* prevB = prev->fathers.size() > 1 ? prev->fathers[1] : nullptr;
    if (onCell(prevA)) curChengYu = prevA;
    else if (onCell(prevB)) curChengYu = prevB;
    else curChengYu = byFirstLine;
}

void kora_GameLayer::cleanSelected(Node*) {
    if (!selectedBox) return;
    selectedBox->setSelectedState(false);
    for (ChengYu* line : selectedBox->fathers) {
        for (ChengYu_Box* cell : line->boxes) cell->setGroupSelectedState(false);
        if (line->bCheckChengYuOK()) selectedBox->setChengYuBoxOk(true);
    }
    selectedBox = nullptr;
}

bool kora_GameLayer::checkGameFinish() const {
    return std::all_of(chengYuArr.begin(), chengYuArr.end(),
                       [](const Ptr<ChengYu>& line) { return line->bCheckChengYuOK(); });
}

void kora_GameLayer::recordFill(const char* given, const char* expected, bool firstTry) {
    session.fill(given, expected, firstTry, Director::instance().elapsedTime());
}

void kora_GameLayer::showFinishLayer() {
    g_playSound("finish.mp3");
    if (getChildByTag(kDialogTag)) return;
    auto dialog = kora_FinishDlgLayer::create(session.finish());
    addChild(dialog, kDialogZOrder, kDialogTag);
}

std::vector<std::string> kora_GameLayer::lastSolvedLine() const {
    // The line the child was working along is the one the last filling completed.
    const ChengYu* line = curChengYu ? curChengYu : chengYuArr.empty() ? nullptr : chengYuArr.front().get();
    std::vector<std::string> tokens;
    if (line)
        for (const ChengYu_Box* cell : line->boxes) tokens.push_back(Box::displayTextOf(cell->getBoxChar()));
    return tokens;
}

void kora_GameLayer::nextPass() {
    removeChildByTag(kTipHintTag);
    session.moveToNextLevel();
    if (session.level() % kPuzzlesPerFile == 1) initDic();
    Node* dialog = getChildByTag(kDialogTag);
    if (!dialog) return;
    float width = Director::instance().designSize().width;
    dialog->runAction(sequence({g_moveBy(0.2f, Vec2(width, 0)), delayTime(0.3f),
                                callFunc([this] { internalNextPass(); })}));
}

void kora_GameLayer::updateLabels() {
    removeChildByTag(kScoreLabelTag);
    auto label = Label::create(std::to_string(session.points()), "Arial", 30);
    label->setColor(colors::yellow);
    label->setPosition(300, 402);
    addChild(label, 11, kScoreLabelTag);
}

void kora_GameLayer::updateTime(float) {
    if (session.tick() && firstTianKong) {
        g_playSound("place.mp3");
        firstTianKong->touched(nullptr);
    }
}

void kora_GameLayer::showADS2() {
    if (s_showADS2Calls % 8 == 6) g_sendHostMessage(kHostMessageShowAd);
    ++s_showADS2Calls;
}

int kora_GameLayer::showADS2CallCount() { return s_showADS2Calls; }

void kora_GameLayer::showNormalTip(const char*, Vec2) {
    if (g_getOnlinePara("paraGoodMark") == "off") return;
    float width = Director::instance().designSize().width;
    auto banner = Sprite::createWithFrame("tip_noScore.png");
    banner->setPosition(width / 2, 450);
    g_addWord(banner.get(), "word_no_points", Vec2(300, 71), WordStyle{32, colors::white, 540});
    g_addWord(banner.get(), "word_rate_for_points", Vec2(300, 31), WordStyle{28, Color3{255, 241, 168}, 540});
    auto rate = ImageMenuItem::create("mark_btn1.png", "mark_btn2.png", [this](MenuItem*) {
        g_marketClick([this] { updateLabels(); });  // the points the rating earned show at once
    }, PictureSource::Frame);
    rate->setPosition(630, 52.5f);
    auto menu = Menu::create();
    menu->addItem(rate);
    banner->addChild(menu);
    addChild(banner, 10);
    banner->runAction(sequence({g_moveTo(0.5f, Vec2(360, 1230)), delayTime(5.0f), g_moveTo(0.5f, Vec2(1200, 1230)),
                                removeSelf()}));
}

void kora_GameLayer::showGoodMarkDlg() {
    g_showRatingPrompt(this);
}
