#include "quiz/GameLayer.h"

#include <string>

#include "actions/Action.h"
#include "audio/Audio.h"
#include "base/Log.h"
#include "common/Sound.h"
#include "data/UserData.h"
#include "host/HostBridge.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/FinishDlgLayer.h"
#include "resources/SpriteFrameCache.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

GameLayer* g_mainlayer = nullptr;

namespace {
constexpr int kGradeOneSeconds = 120;
constexpr int kOtherGradeSeconds = 180;
constexpr float kCountdownShrinkSeconds = 0.7f;
constexpr int kCountdownSteps = 3;
constexpr const char* kClockKey = "updateTime";
constexpr const char* kCountdownKey = "updateStartTimeNum";
constexpr const char* kScreenSheet = "res.plist";
constexpr const char* kDialogSheet = "resFinishDlg.plist";

int g_adCalls = 0;  // every call of GameLayer::showADS2 since launch
}  // namespace

Ptr<GameLayer> GameLayer::create(const PassPara& para) {
    auto layer = make<GameLayer>(para);
    layer->init();
    return layer;
}

Ptr<GameLayer> GameLayer::createForPreview(int grade) {
    auto layer = make<GameLayer>(PassPara{grade, 1});
    layer->startsChapter_ = false;
    layer->init();
    return layer;
}

bool GameLayer::previewQuestion(const std::string& className, int argument) {
    QuestionFactory factory = findQuestionFactory(className);
    if (!factory) return false;
    removeChildByTag(kPictureContainerTag);
    removeChildByTag(kOptionContainerTag);
    chapter = std::make_unique<Chapter>(this);
    auto question = factory(chapter.get(), argument);
    if (!question) return false;
    chapter->questions.push_back(std::move(question));
    timeLeft = grade == 1 ? kGradeOneSeconds : kOtherGradeSeconds;
    backButton->setVisible(true);
    chapter->questions.front()->createTiMu();
    updateTime(0);
    return true;
}

GameLayer::GameLayer(const PassPara& para) : grade(para.grade), chapterIndex(para.passNum) {}

GameLayer::~GameLayer() {
    // The questions' containers go before the questions they point back to.
    removeChildByTag(kPictureContainerTag);
    removeChildByTag(kOptionContainerTag);
    chapter.reset();
    SpriteFrameCache::instance().removeSheet(kScreenSheet);
    SpriteFrameCache::instance().removeSheet(kDialogSheet);
    if (g_mainlayer == this) g_mainlayer = nullptr;
}

bool GameLayer::init() {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.removeAll();
    frames.addSheet(kScreenSheet);
    frames.addSheet(kDialogSheet);
    if (grade == 1) frames.addSheet("resQuestion.plist");
    else if (grade == 2) frames.addSheet("resQuestion2.plist");

    Size win = Director::instance().designSize();
    auto background = Sprite::createWithFrame("gm_bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);

    KeyListener keys;
    keys.released = [this](KeyCode key) { mykeyBackClicked(key); };
    setKeyListener(std::move(keys));

    auto bar = Sprite::createWithFile("mbar.png");
    bar->setPosition(360, 1235);
    addChild(bar);
    backButton = ImageMenuItem::create("up1.png", "up2.png", [this](MenuItem* s) { returnUp(s); });
    backButton->setScale(0.8f);
    backButton->setPosition(45, 1238);
    backButton->setVisible(false);
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    menu->addItem(backButton);
    addChild(menu, 10);

    g_addSnow(this);
    if (startsChapter_) internalNextPass();
    g_mainlayer = this;
    return true;
}

void GameLayer::internalNextPass() {
    if (g_bBGMusic) Audio::instance().resumeBackgroundMusic();
    for (int tag : {kDialogTag, kPictureContainerTag, kOptionContainerTag, kIntroPictureTag, kChapterBadgeTag,
                    kChapterTitleTag, kTimeLabelTag, kCounterLabelTag, kTenthsAnimationTag, kFirstMistakeMarkTag,
                    kFirstMistakeMarkTag + 1, kFirstMistakeMarkTag + 2})
        removeChildByTag(tag);
    chapter.reset();

    timeLeft = grade == 1 ? kGradeOneSeconds : kOtherGradeSeconds;
    countdownStep = 1;
    mistakeCount = 0;

    // A chapter whose question classes are not in the game yet would be an empty clock
    // running down: say so and go back to the list instead.
    if (!g_chapterIsPlayable(grade, chapterIndex)) {
        std::string missing;
        for (auto& name : g_missingQuestionClasses(grade, chapterIndex)) missing += " " + name;
        logWarning("grade " + std::to_string(grade) + " chapter " + std::to_string(chapterIndex) +
                   " cannot be played yet: its questions are not there yet (" + missing.substr(missing.empty() ? 0 : 1) +
                   ")");
        g_showChapterList(grade);
        return;
    }
    chapter = std::make_unique<Chapter>(this);
    chapter->createByChapterIndex(grade, chapterIndex);
    chapter->run();
}

void GameLayer::restart(MenuItem*) { internalNextPass(); }

void GameLayer::nextPass() {
    ++chapterIndex;
    if (chapterIndex <= kChaptersPerGrade) internalNextPass();
    else g_showGradeSelect(TransitionKind::Fade);
}

void GameLayer::returnUp(MenuItem*) {
    g_playSound("btn_click.mp3");
    g_showChapterList(grade);
}

void GameLayer::returnMainMenu(MenuItem* sender) { returnUp(sender); }

void GameLayer::mykeyBackClicked(KeyCode) { returnUp(nullptr); }

void GameLayer::updateStartTimeNum(float) {
    g_playSound("clock_1.mp3");
    removeChildByTag(kCountdownTag);
    if (countdownStep > kCountdownSteps) {
        countdownStep = 1;
        if (chapter) chapter->start();
        return;
    }
    auto number = Sprite::createWithFrame(std::to_string(countdownStep) + "-a.png");
    number->setPosition(360, 750);
    number->runAction(scaleBy(kCountdownShrinkSeconds, 0.1f));
    addChild(number, 0, kCountdownTag);
    g_sayAfter(Utterance().number(countdownStep));
    ++countdownStep;
}

void GameLayer::startClock() {
    unschedule(kClockKey);
    updateTime(0);
    schedule(kClockKey, [this](float dt) { updateTime(dt); }, 1.0f);
}

void GameLayer::stopClock() { unschedule(kClockKey); }

void GameLayer::updateTime(float) {
    int before = timeLeft;
    timeLeft = before - 1;
    if (before < 1) {
        showGameOver();
        timeLeft = 0;
    }
    removeChildByTag(kTimeLabelTag);
    auto clock = AtlasLabel::create(std::to_string(timeLeft), kDigitAtlas, kDigitCellWidth, kDigitCellHeight,
                                    kDigitFirstChar);
    clock->setScale(0.8f);
    clock->setPosition(700 - clock->contentSize().width, 1235);
    addChild(clock, 0, kTimeLabelTag);
}

void GameLayer::msecondAnimation() {
    removeChildByTag(kTenthsAnimationTag);
    auto tenths = Sprite::createWithFile(kDigitAtlas);
    std::vector<Rect> cells;
    for (int i = 1; i <= 10; ++i) cells.emplace_back(float(i * kDigitCellWidth), 0.f, float(kDigitCellWidth), float(kDigitCellHeight));
    tenths->setTextureRect(cells.front());
    tenths->runAction(repeatForever(animateRegions(cells, 0.08f)));
    tenths->setPosition(700, 1255);
    tenths->setScale(0.6f);
    addChild(tenths, 0, kTenthsAnimationTag);
}

void GameLayer::showFalseAnimation() {
    auto mark = Sprite::createWithFrame("false.png");
    mark->setScale(4.0f);
    mark->setPosition(550.f + 50.f * mistakeCount, 1220);
    mark->runAction(scaleBy(0.3f, 0.1f));
    addChild(mark, 0, kFirstMistakeMarkTag - 1 + mistakeCount);
}

void GameLayer::showFinishLayer() { openResultDialog(false); }

void GameLayer::showGameOver() { openResultDialog(true); }

void GameLayer::openResultDialog(bool gameOver) {
    g_playSound(gameOver ? "gameover.mp3" : "finish.mp3");
    if (getChildByTag(kDialogTag)) return;
    if (timeLeft < 0) timeLeft = 0;
    FINISH_DLG_PARA para;
    para.grade = grade;
    para.chapterIndex = chapterIndex;
    para.mistakeCount = mistakeCount;
    para.timeLeft = timeLeft;
    para.isGameOver = gameOver;
    addChild(FinishDlgLayer::create(para), kDialogZOrder, kDialogTag);
}

void GameLayer::showGoodMarkDlg() {
    g_showRatingPrompt(this);
}

void GameLayer::showADS2() {
    ++g_adCalls;
    if (g_adCalls % 2 == 0) g_sendHostMessage(kHostMessageShowAd);
}

int GameLayer::adCallCount() { return g_adCalls; }

void GameLayer::resetAdPacing() { g_adCalls = 0; }
