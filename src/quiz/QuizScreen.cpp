#include "quiz/QuizScreen.h"

#include <algorithm>
#include <string>

#include "actions/Action.h"
#include "common/WordLabel.h"
#include "audio/Audio.h"
#include "base/Log.h"
#include "common/CreateInitialised.h"
#include "common/LocalConventions.h"
#include "common/Sound.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "host/HostBridge.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "resources/SpriteFrameCache.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

QuizScreen* g_quizScreen = nullptr;

namespace {
// The atlas cell that draws one character (a digit, '.' or ',').
Rect digitCell(char c) {
    return Rect(float((c - kDigitFirstChar) * kDigitCellWidth), 0.f, float(kDigitCellWidth), float(kDigitCellHeight));
}

constexpr float kCountdownShrinkSeconds = 0.7f;
constexpr int kCountdownSteps = 3;
constexpr const char* kClockKey = "updateTime";
constexpr const char* kCountdownKey = "updateStartTimeNum";
constexpr const char* kScreenSheet = "res.plist";
constexpr const char* kDialogSheet = "resFinishDlg.plist";

int g_adCalls = 0;  // every call of QuizScreen::maybeShowAd since launch
}  // namespace

Ptr<QuizScreen> QuizScreen::create(const PlayChoice& para) {
    return g_createInitialised<QuizScreen>(para);
}

Ptr<QuizScreen> QuizScreen::createForPreview(int grade) {
    auto layer = make<QuizScreen>(PlayChoice{grade, 1});
    layer->startsChapter_ = false;
    layer->session.playTimed();  // the board with its clock, whoever plays on this device
    layer->init();
    return layer;
}

bool QuizScreen::previewQuestion(const std::string& className, int argument) {
    QuestionFactory factory = findQuestionFactory(className);
    if (!factory) return false;
    removeChildByTag(kPictureContainerTag);
    removeChildByTag(kOptionContainerTag);
    chapter = std::make_unique<Chapter>(this);
    auto question = factory(chapter.get(), argument);
    if (!question) return false;
    chapter->questions.push_back(std::move(question));
    session.begin();
    backButton->setVisible(true);
    chapter->questions.front()->showQuestion();
    updateTime(0);
    return true;
}

QuizScreen::QuizScreen(const PlayChoice& para)
    : session(para.grade, para.chapterOrLevel, g_calmMode(), !para.practiceKinds.empty()), practiceKinds(para.practiceKinds) {}

QuizScreen::~QuizScreen() {
    // The questions' containers go before the questions they point back to.
    removeChildByTag(kPictureContainerTag);
    removeChildByTag(kOptionContainerTag);
    chapter.reset();
    SpriteFrameCache::instance().removeSheet(kScreenSheet);
    SpriteFrameCache::instance().removeSheet(kDialogSheet);
    if (g_quizScreen == this) g_quizScreen = nullptr;
}

bool QuizScreen::init() {
    const int grade = session.grade();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.removeAll();
    frames.addSheet(kScreenSheet);
    frames.addSheet(kDialogSheet);
    if (grade == 1) frames.addSheet("resQuestion.plist");
    else if (grade == 2) frames.addSheet("resQuestion2.plist");
    else if (grade == kSkillsGrade) frames.addSheet("resQuestion3.plist");

    Size win = Director::instance().designSize();
    auto background = Sprite::createWithFrame("gm_bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);

    KeyListener keys;
    keys.released = [this](KeyCode key) { onBackKey(key); };
    setKeyListener(std::move(keys));

    auto bar = Sprite::createWithFile("mbar.png");
    bar->setPosition(360, 1235);
    addChild(bar);
    auto clockIcon = Sprite::createWithFrame("bar_clock.png");
    clockIcon->setPosition(kBarClockIconX, kBarBaseline + kBarDigitScale * kDigitCellHeight / 2);
    clockIcon->setVisible(!session.calm());
    addChild(clockIcon, 0, kBarClockTag);
    backButton = ImageMenuItem::create("up1.png", "up2.png", [this](MenuItem* s) { returnUp(s); });
    backButton->setScale(0.8f);
    backButton->setPosition(45, 1238);
    g_sayPhraseWhenHeld(backButton.get(), kSaidBack);
    backButton->setVisible(false);
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    menu->addItem(backButton);
    addChild(menu, 10);

    g_addSnow(this);
    if (startsChapter_) startPlay();
    g_quizScreen = this;
    return true;
}

void QuizScreen::startPlay() {
    if (g_soundOn) Audio::instance().resumeBackgroundMusic();
    for (int tag : {kDialogTag, kPictureContainerTag, kOptionContainerTag, kIntroPictureTag, kChapterBadgeTag,
                    kChapterTitleTag, kTimeLabelTag, kCounterLabelTag, kTenthsAnimationTag, kFirstMistakeMarkTag,
                    kFirstMistakeMarkTag + 1, kFirstMistakeMarkTag + 2})
        removeChildByTag(tag);
    chapter.reset();

    session.begin();
    countdownStep = 1;
    const int grade = session.grade(), chapterIndex = session.chapter();

    if (session.practice()) {
        chapter = std::make_unique<Chapter>(this);
        chapter->createPractice(grade, practiceKinds);
        chapter->run();
        return;
    }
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
    chapter->fillFromCurriculum(grade, chapterIndex);
    chapter->run();
}

void QuizScreen::restart(MenuItem*) { startPlay(); }

void QuizScreen::playNext() {
    if (session.practice()) {
        g_showChapterList(session.grade());
        return;
    }
    if (session.beginNextChapter()) startPlay();
    else g_showGradeSelect(TransitionKind::Fade);
}

void QuizScreen::returnUp(MenuItem*) {
    g_playSound("btn_click.mp3");
    Audio::instance().stopSpeech();  // the question is left unanswered: stop saying it
    g_showChapterList(session.grade());
}

void QuizScreen::returnMainMenu(MenuItem* sender) { returnUp(sender); }

void QuizScreen::onBackKey(KeyCode) { returnUp(nullptr); }

void QuizScreen::countDown(float) {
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
    // The pictures count down: frame "1-a.png" shows a 3, "3-a.png" a 1. Say what is shown.
    g_sayAfter(Utterance().number(countdownShown(countdownStep)));
    ++countdownStep;
}

int QuizScreen::countdownShown(int step) { return kCountdownSteps + 1 - step; }

void QuizScreen::startClock() {
    unschedule(kClockKey);
    pausedIntoSecond_ = -1;
    if (session.calm()) return;  // no clock: nothing counts down
    updateTime(0);
    schedule(kClockKey, [this](float dt) { updateTime(dt); }, 1.0f);
}

void QuizScreen::stopClock() {
    unschedule(kClockKey);
    pausedIntoSecond_ = -1;
}

void QuizScreen::pauseClock() {
    if (!isScheduled(kClockKey)) return;
    pausedIntoSecond_ = std::clamp(Director::instance().elapsedTime() - lastTickAt_, 0.0, 1.0);
    unschedule(kClockKey);
}

void QuizScreen::resumeClock() {
    if (pausedIntoSecond_ < 0) return;
    float untilNextTick = float(1.0 - pausedIntoSecond_);
    pausedIntoSecond_ = -1;
    lastTickAt_ = Director::instance().elapsedTime() - (1.0 - untilNextTick);
    schedule(kClockKey, [this](float dt) { updateTime(dt); }, 1.0f, 0, untilNextTick);
}

void QuizScreen::updateTime(float) {
    lastTickAt_ = Director::instance().elapsedTime();
    QuizTick tick = session.tick();
    if (tick.timeUp) showGameOver();
    removeChildByTag(kTimeLabelTag);
    auto clock = AtlasLabel::create(std::to_string(tick.timeLeft), kDigitAtlas, kDigitCellWidth, kDigitCellHeight,
                                    kDigitFirstChar);
    clock->setScale(kBarDigitScale);
    clock->setPosition(kBarSecondsX, kBarBaseline);
    // The decimal point (or comma) right after the seconds
    auto point = Sprite::createWithFile(kDigitAtlas);
    point->setTextureRect(digitCell(g_decimalSeparator()));
    point->setPosition(clock->contentSize().width + kDigitCellWidth / 2.0f, kDigitCellHeight / 2.0f);
    clock->addChild(point);
    addChild(clock, 0, kTimeLabelTag);
    placeTenths();
}

// The tenths stand after the decimal point, on the seconds' baseline.
void QuizScreen::placeTenths() {
    Node* clock = getChildByTag(kTimeLabelTag);
    Node* tenths = getChildByTag(kTenthsAnimationTag);
    if (!clock || !tenths) return;
    float after = kBarSecondsX + kBarDigitScale * (clock->contentSize().width + kDigitCellWidth);
    tenths->setPosition(std::round(after + kBarTenthsScale * kDigitCellWidth / 2), kBarBaseline + kBarTenthsScale * kDigitCellHeight / 2);
}

void QuizScreen::runTenths() {
    removeChildByTag(kTenthsAnimationTag);
    if (session.calm()) return;
    auto tenths = Sprite::createWithFile(kDigitAtlas);
    // The digits 9 down to 0, one a tenth of a second, so that they
    // count down with the seconds as tenths do
    std::vector<Rect> cells;
    for (char digit = '9'; digit >= '0'; --digit) cells.push_back(digitCell(digit));
    tenths->setTextureRect(cells.front());
    tenths->runAction(repeatForever(animateRegions(cells, 0.1f)));
    tenths->setScale(kBarTenthsScale);
    addChild(tenths, 0, kTenthsAnimationTag);
    placeTenths();
}

void QuizScreen::showMistakeMark() {
    // Calm mode marks no mistake on the bar: nothing red stays in sight (the button itself
    // shakes). The timed game ends at the third mark.
    const int mistakeCount = session.mistakes();
    if (session.calm() || mistakeCount > 3) return;
    auto mark = Sprite::createWithFrame("false.png");
    mark->setScale(4.0f);
    mark->setPosition(550.f + 50.f * mistakeCount, 1220);
    mark->runAction(scaleBy(0.3f, 0.1f));
    addChild(mark, 0, kFirstMistakeMarkTag - 1 + mistakeCount);
    if (!session.calm()) showTimeLoss();
}

// What a wrong answer costs, shown on the clock itself: the clock jumps and a red "-15"
// pops up over its seconds for a moment, then the clock shows the time that is left.
void QuizScreen::showTimeLoss() {
    removeChildByTag(kTimeLossTag);
    auto loss = Sprite::createWithFrame("time_loss.png");
    Size pill = loss->contentSize();
    auto seconds = g_makeWordText("-" + std::to_string(kWrongAnswerPenaltySeconds), WordStyle{44, colors::white});
    seconds->setPosition(pill.width / 2, pill.height / 2 + 2);
    loss->addChild(seconds);
    loss->setPosition(kBarSecondsX + 62, kBarBaseline + kBarDigitScale * kDigitCellHeight / 2);
    loss->setScale(0.5f);
    loss->runAction(sequence({scaleTo(0.12f, 1.1f), scaleTo(0.08f, 1.0f), delayTime(0.7f), scaleTo(0.12f, 0.1f),
                              removeSelf()}));
    addChild(loss, 11, kTimeLossTag);
    if (Node* icon = getChildByTag(kBarClockTag))
        icon->runAction(sequence({scaleTo(0.12f, 1.4f), scaleTo(0.25f, 1.0f)}));
}

void QuizScreen::showResult() { openResultDialog(false); }

void QuizScreen::showGameOver() { openResultDialog(true); }

void QuizScreen::openResultDialog(bool gameOver) {
    g_playSound(gameOver ? "gameover.mp3" : "finish.mp3");
    if (getChildByTag(kDialogTag)) return;
    addChild(QuizResultDialog::create(session.finish(gameOver)), kDialogZOrder, kDialogTag);
}

void QuizScreen::showRatingPrompt() {
    g_showRatingPrompt(this);
}

void QuizScreen::maybeShowAd() {
    ++g_adCalls;
    if (g_adCalls % 2 == 0) g_sendHostMessage(kHostMessageShowAd);
}

int QuizScreen::adCallCount() { return g_adCalls; }

void QuizScreen::resetAdPacing() { g_adCalls = 0; }
