#include "crossword/CrosswordScreen.h"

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
#include "crossword/CrosswordResultDialog.h"
#include "data/Profiles.h"
#include "host/HostBridge.h"
#include "resources/SpriteFrameCache.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"
#include "storage/Settings.h"

using namespace eng;

CrosswordScreen* g_crosswordScreen = nullptr;

namespace {
constexpr const char* kTimerKey = "updateTime";
constexpr Vec2 kTipButtonPos{650, 405};
int s_showADS2Calls = 0;  // program-wide, never stored
}  // namespace

Ptr<CrosswordScreen> CrosswordScreen::create(const PlayChoice& para) {
    return g_createInitialised<CrosswordScreen>(para);
}

CrosswordScreen::CrosswordScreen(const PlayChoice& para) : session(para.chapterOrLevel) {}

CrosswordScreen::~CrosswordScreen() {
    if (g_crosswordScreen == this) g_crosswordScreen = nullptr;
}

bool CrosswordScreen::init() {
    Audio::instance().stopBackgroundMusic();
    g_crosswordScreen = this;
    setKeyListener(KeyListener{[this](KeyCode key) { onBackKey(key); }});
    loadSheets();
    Size win = Director::instance().designSize();
    auto background = Sprite::createWithFrame("gm_bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);
    addParticle();
    loadPuzzleFile();
    createControlButtons();
    startPlay();
    explainOnce();
    return true;
}

// The first crossword a child opens says how it is played; the child's own key keeps
// that it was said.
void CrosswordScreen::explainOnce() {
    const std::string key = g_profileKey(kCrosswordExplainedKey);
    if (Settings::instance().getBool(key, false)) return;
    g_sayPhrase("say_crossword_help");
    Settings::instance().setBool(key, true);
    Settings::instance().flush();
}

void CrosswordScreen::loadSheets() {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    cache.removeAll();
    cache.addSheet("kora/res.plist");
    cache.addSheet("kora/res2.plist");
}

void CrosswordScreen::addParticle() { g_addSnow(this); }

void CrosswordScreen::createControlButtons() {
    auto back = ImageMenuItem::create("kora/remain1.png", "kora/remain2.png",
                                      [this](MenuItem* s) { returnMainMenu(s); }, PictureSource::Frame);
    back->setPosition(50, 405);
    restartButton = ImageMenuItem::create("kora/btn_renew_on.png", "kora/btn_renew_off.png",
                                     [this](MenuItem* s) { renew(s); }, PictureSource::Frame);
    restartButton->setPosition(500, 405);
    tipButton = ImageMenuItem::create("kora/btn_tip_on.png", "kora/btn_tip_off.png",
                                   [this](MenuItem* s) { buyTip(s); }, PictureSource::Frame);
    tipButton->setPosition(kTipButtonPos);
    g_sayPhraseWhenHeld(back.get(), kSaidBack);
    g_sayPhraseWhenHeld(restartButton.get(), "word_again");
    g_sayPhraseWhenHeld(tipButton.get(), "word_tip_title");
    auto menu = Menu::create();
    menu->addItem(back);
    menu->addItem(restartButton);
    menu->addItem(tipButton);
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

void CrosswordScreen::startPlay() {
    session.begin(Director::instance().elapsedTime());
    currentLine = nullptr;
    selectedCell = nullptr;
    firstBlank = nullptr;
    equationLines.clear();
    removeChildByTag(kDialogTag);
    buildBoard();
    dropCellsIn();
    updateLabels();
    unschedule(kTimerKey);
    schedule(kTimerKey, [this](float dt) { updateTime(dt); }, 1.0f);
}

void CrosswordScreen::renew(MenuItem*) {
    maybeShowAd();
    startPlay();
}

Tile* CrosswordScreen::findOptionFor(const BoardCell* cell) const {
    if (!cell) return nullptr;
    for (Tile* option : trayTiles)
        if (option->isVisible() && std::strcmp(option->para.text, cell->answer) == 0) return option;
    return nullptr;
}

bool CrosswordScreen::placeAnswerFromTray(BoardCell* cell) {
    Tile* option = findOptionFor(cell);
    if (!option || !selectedCell) return false;
    selectedCell->placeTile(option);
    return true;
}

void CrosswordScreen::buyTip(MenuItem*) {
    if (!selectedCell) return;
    maybeShowAd();
    if (!session.canPayForTip()) {
        g_playSound("alert.mp3");
        removeChildByTag(kTipHintTag);
        showNormalTip(nullptr, Vec2());
        return;
    }
    // The right token may already sit in another blank: then there is nothing to give,
    // and nothing is charged.
    if (!findOptionFor(selectedCell)) {
        g_playSound("alert.mp3");
        return;
    }
    g_playSound("money.mp3");
    session.payForTip();
    updateLabels();
    placeAnswerFromTray(selectedCell);

    char cost[16];
    std::snprintf(cost, sizeof cost, "%d", -CrosswordSession::kTipCost);
    auto floating = Label::create(cost, "Arial", 30);
    floating->setColor(colors::yellow);
    floating->setPosition(kTipButtonPos.x, kTipButtonPos.y + 20);
    addChild(floating, 20, kTipCostTag);
    floating->runAction(sequence({g_moveTo(0.7f, Vec2(kTipButtonPos.x, kTipButtonPos.y + 80)), removeSelf()}));
}

void CrosswordScreen::returnMainMenu(MenuItem*) { onBackKey(KeyCode::Back); }

void CrosswordScreen::onBackKey(KeyCode key) {
    if (key != KeyCode::Back) return;
    g_playSound("btn_click.mp3");
    g_showGradeSelect(TransitionKind::PageTurnBackward);
}

void CrosswordScreen::selectBlank(BoardCell* cell, int) {
    BoardCell* prev = selectedCell;
    selectedCell = cell;
    if (!cell || cell->linesThrough.empty()) return;
    auto& lines = cell->linesThrough;
    if (lines.size() == 1) {
        currentLine = lines[0];
        return;
    }
    // Keep working along the line the previous blank shared with this one.
    EquationLine* byFirstLine = lines[lines[0]->isVertical ? 1 : 0];
    if (!prev || prev->linesThrough.empty()) {
        currentLine = byFirstLine;
        return;
    }
    auto onCell = [&](EquationLine* line) { return line && (line == lines[0] || line == lines[1]); };
    EquationLine* prevA = prev->linesThrough[0];
    EquationLine* prevB = prev->linesThrough.size() > 1 ? prev->linesThrough[1] : nullptr;
    if (onCell(prevA)) currentLine = prevA;
    else if (onCell(prevB)) currentLine = prevB;
    else currentLine = byFirstLine;
}

void CrosswordScreen::clearSelection(Node*) {
    if (!selectedCell) return;
    selectedCell->setSelectedState(false);
    for (EquationLine* line : selectedCell->linesThrough) {
        for (BoardCell* cell : line->boxes) cell->setLineSelected(false);
        if (line->holds()) selectedCell->setSolved(true);
    }
    selectedCell = nullptr;
}

bool CrosswordScreen::allLinesHold() const {
    return std::all_of(equationLines.begin(), equationLines.end(),
                       [](const Ptr<EquationLine>& line) { return line->holds(); });
}

void CrosswordScreen::recordFill(const char* given, const char* expected, bool firstTry) {
    session.fill(given, expected, firstTry, Director::instance().elapsedTime());
}

void CrosswordScreen::showResult() {
    g_playSound("finish.mp3");
    if (getChildByTag(kDialogTag)) return;
    auto dialog = CrosswordResultDialog::create(session.finish());
    addChild(dialog, kDialogZOrder, kDialogTag);
}

std::vector<std::string> CrosswordScreen::lastSolvedLine() const {
    // The line the child was working along is the one the last filling completed.
    const EquationLine* line = currentLine ? currentLine : equationLines.empty() ? nullptr : equationLines.front().get();
    std::vector<std::string> tokens;
    if (line)
        for (const BoardCell* cell : line->boxes) tokens.push_back(Tile::displayTextOf(cell->shownToken()));
    return tokens;
}

void CrosswordScreen::playNext() {
    removeChildByTag(kTipHintTag);
    session.moveToNextLevel();
    if (session.level() % kPuzzlesPerFile == 1) loadPuzzleFile();
    Node* dialog = getChildByTag(kDialogTag);
    if (!dialog) return;
    float width = Director::instance().designSize().width;
    dialog->runAction(sequence({g_moveBy(0.2f, Vec2(width, 0)), delayTime(0.3f),
                                callFunc([this] { startPlay(); })}));
}

void CrosswordScreen::updateLabels() {
    removeChildByTag(kScoreLabelTag);
    auto label = Label::create(std::to_string(session.points()), "Arial", 30);
    label->setColor(colors::yellow);
    label->setPosition(300, 402);
    addChild(label, 11, kScoreLabelTag);
}

void CrosswordScreen::updateTime(float) {
    if (session.tick() && firstBlank) {
        g_playSound("place.mp3");
        firstBlank->touched(nullptr);
    }
}

void CrosswordScreen::maybeShowAd() {
    if (s_showADS2Calls % 8 == 6) g_sendHostMessage(kHostMessageShowAd);
    ++s_showADS2Calls;
}

int CrosswordScreen::adCallCount() { return s_showADS2Calls; }

void CrosswordScreen::showNormalTip(const char*, Vec2) {
    if (g_onlineParameter("paraGoodMark") == "off") return;
    float width = Director::instance().designSize().width;
    auto banner = Sprite::createWithFrame("tip_noScore.png");
    banner->setPosition(width / 2, 450);
    g_addWord(banner.get(), "word_no_points", Vec2(300, 71), WordStyle{32, colors::white, 540});
    g_addWord(banner.get(), "word_rate_for_points", Vec2(300, 31), WordStyle{28, Color3{255, 241, 168}, 540});
    auto rate = ImageMenuItem::create("mark_btn1.png", "mark_btn2.png", [this](MenuItem*) {
        g_openRatingPage([this] { updateLabels(); });  // the points the rating earned show at once
    }, PictureSource::Frame);
    rate->setPosition(630, 52.5f);
    auto menu = Menu::create();
    menu->addItem(rate);
    banner->addChild(menu);
    addChild(banner, 10);
    banner->runAction(sequence({g_moveTo(0.5f, Vec2(360, 1230)), delayTime(5.0f), g_moveTo(0.5f, Vec2(1200, 1230)),
                                removeSelf()}));
}

void CrosswordScreen::showRatingPrompt() {
    g_showRatingPrompt(this);
}
