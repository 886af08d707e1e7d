#include "quiz/QuizResultDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "actions/Action.h"
#include "audio/Audio.h"
#include "common/CreateInitialised.h"
#include "common/LocalConventions.h"
#include "common/Motion.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/Sound.h"
#include "common/WordLabel.h"
#include "host/HostBridge.h"
#include "quiz/QuizScreen.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr float kCaptionX = 300;
constexpr float kNumberStartX = 1168;  // off the panel's right edge; slides to 408
constexpr float kSlideDistance = 760;
constexpr float kSlideSeconds = 0.2f;
constexpr float kNumberScale = 0.8f;
constexpr int kFirstRatingChapter = 3;
constexpr Color3 kCaptionColour{255, 226, 122};
constexpr Color3 kHeadlineColour{179, 64, 26};
constexpr Vec2 kHeadlineAt{360, 1160};  // in the panel, over its light band, above the stars
constexpr float kStarsLand = 1.4f;      // the stars' drop ends: 1.2 s wait and 0.2 s move
constexpr int kBurstStars = 12;
constexpr Vec2 kCalmBoardAt{360, 856};  // over the five rows' board, in the panel
constexpr float kCalmRowY = 895;        // its one row
}  // namespace

Ptr<QuizResultDialog> QuizResultDialog::create(const QuizOutcome& outcome) {
    return g_createInitialised<QuizResultDialog>(outcome);
}

void QuizResultDialog::addRow(Node* panel, const char* caption, const char* word, float y) {
    auto picture = Sprite::createWithFrame(caption);
    picture->setPosition(kCaptionX, y);
    panel->addChild(picture);
    g_addWord(picture.get(), word, Vec2(100, 25), WordStyle{40, kCaptionColour, 188, 2, wordrim::board});
}

Node* QuizResultDialog::addNumber(Node* panel, const std::string& text, float y) {
    auto label = AtlasLabel::create(text, kDigitAtlas, kDigitCellWidth, kDigitCellHeight, kDigitFirstChar);
    label->setScale(kNumberScale);
    label->setPosition(kNumberStartX, y);
    panel->addChild(label);
    return label.get();
}

void QuizResultDialog::slideIn(Node* node, float delay) {
    node->runAction(sequence({delayTime(delay), g_moveBy(kSlideSeconds, Vec2(-kSlideDistance, 0))}));
}

bool QuizResultDialog::init() {
    Size win = Director::instance().designSize();
    initColor(Color4{56, 56, 56, 50});

    auto panel = Sprite::createWithFrame("finish_bg.png");
    panel->setPosition(win.width / 2, -750);
    addChild(panel, 0, kFinishPanelTag);

    const ChapterResult& result = outcome.result;
    // A calm run has no clock: it shows neither a time nor the timed best score.
    Node* time = nullptr;
    if (!para.calm) {
        addRow(panel, "txt_sudu.png", "word_time", 1000);
        time = addNumber(panel, g_decimalText(para.timeLeft, outcome.tenths), 978);
    }

    // A calm round's board has one row, the answers right at the first try: the big stars
    // above it are this chapter's, earned by those answers. No mistakes are counted up and
    // no grade total is shown (the parents' report has it).
    if (para.calm) {
        auto board = Sprite::createWithFrame("finish_board_calm.png");
        board->setPosition(kCalmBoardAt);
        panel->addChild(board);
    }
    Node* marks = nullptr;
    if (!para.calm) addRow(panel, "txt_cuo.png", "word_mistakes", 930);
    if (!para.calm && para.mistakeCount > 0) {
        auto picture = Sprite::createWithFrame("false" + std::to_string(std::min(para.mistakeCount, 3)) + "s.png");
        picture->setPosition(1260, 934);
        panel->addChild(picture);
        marks = picture.get();
    }

    score = result.score;
    const float scoreRow = para.calm ? kCalmRowY : 860;
    addRow(panel, "txt_score.png", para.calm ? "word_first_try" : "word_score", scoreRow);
    Node* scoreLabel =
        addNumber(panel, para.calm ? std::to_string(score) + "/10" : std::to_string(score), scoreRow - 22);

    Node* best = nullptr;
    if (!para.calm) {
        addRow(panel, "txt_lishi.png", "word_best", 790);
        best = addNumber(panel, std::to_string(result.bestScore), 768);
    }

    starCount = result.stars;
    if (para.isGameOver) {
        auto over = Sprite::createWithFrame("over1.png");
        over->setPosition(360, 1380);
        over->runAction(sequence({delayTime(1.2f), g_moveTo(0.2f, Vec2(360, 1130))}));
        g_addWord(over.get(), "word_try_again", Vec2(250, 79), WordStyle{58, colors::white, 390, 3, wordrim::red});
        panel->addChild(over);
        addComfortingMascot(panel);
        g_sayGameOver();
    } else {
        g_addWord(panel, "word_headline_" + std::to_string(starCount), kHeadlineAt,
                  WordStyle{58, kHeadlineColour, 560});
        starAnimation(starCount);
        if (starCount == 3) starBurst();
        g_sayResult(starCount);
    }

    Node* total = nullptr;
    if (!para.calm) {
        addRow(panel, "txt_allstar.png", "word_stars", 720);
        total = addNumber(panel, std::to_string(result.gradeStars) + "/" + std::to_string(3 * result.gradeChapters), 698);
    }

    auto buttons = Menu::create();
    buttons->setPosition(0, 0);
    auto add = [&](const char* normal, const char* pressed, Vec2 at, MenuItem::Callback cb) {
        auto item = ImageMenuItem::create(normal, pressed, std::move(cb), PictureSource::Frame);
        item->setPosition(at);
        buttons->addItem(item);
        return item;
    };
    auto again = add("restart.png", "restart2.png", para.isGameOver ? Vec2(360, 380) : Vec2(225, 380),
                     [this](MenuItem* s) { restart(s); });
    auto next = add("next_btn.png", "next_btn2.png", Vec2(495, 380), [this](MenuItem* s) { nextGame(s); });
    g_addResultButtonWords(again.get(), next.get());
    if (para.isGameOver) next->setVisible(false);
    auto home = add("dlgup1.png", "dlgup2.png", Vec2(220, 220), [this](MenuItem* s) { jumpToTitle(s); });
    auto rate = add("dlgmark_btn1.png", "dlgmark_btn2.png", Vec2(360, 220), [this](MenuItem* s) { toMarket(s); });
    auto share = add("dlgshare_btn1.png", "dlgshare_btn2.png", Vec2(500, 220), [this](MenuItem* s) { toShare(s); });
    g_sayResultButtonsWhenHeld({again.get(), next.get(), home.get(), rate.get(), share.get()});
    panel->addChild(buttons);

    if (time) slideIn(time, 0.2f);
    if (marks) slideIn(marks, 0.4f);
    slideIn(scoreLabel, 0.6f);
    if (best) slideIn(best, 0.8f);
    if (total) slideIn(total, 1.0f);

    bool mayAskForRating = lrand48() % 2 == 1;
    panel->runAction(sequence({g_moveTo(0.3f, Vec2(win.width / 2, 640)),
                               callFunc([this, mayAskForRating] { afterPanelArrived(mayAskForRating); })}));

    setUpModalTouches(buttons);
    return true;
}

void QuizResultDialog::afterPanelArrived(bool mayAskForRating) {
    if (!g_quizScreen) return;
    if (mayAskForRating && !g_userData.ratingAccepted && !para.isGameOver && para.chapterIndex >= kFirstRatingChapter)
        g_quizScreen->showRatingPrompt();
    else
        QuizScreen::maybeShowAd();
}

void QuizResultDialog::starAnimation(int stars) {
    const float xs[3] = {300, 360, 420};
    for (int k = 1; k <= 3; ++k) {
        auto star = Sprite::createWithFrame(k <= stars ? "star1.png" : "star2.png");
        star->setPosition(xs[k - 1], 1380);
        star->runAction(sequence({delayTime(1.2f), g_moveTo(0.2f, Vec2(xs[k - 1], 1090))}));
        addChild(star, 1);
    }
    Node* panel = getChildByTag(kFinishPanelTag);
    if (!panel) return;
    auto mascot = Sprite::createWithFrame("yes_1.png");
    mascot->setScale(0.48f);
    mascot->setPosition(360, 560);
    std::vector<std::string> frames;
    for (int i = 1; i <= 7; ++i) frames.push_back("yes_" + std::to_string(i) + ".png");
    mascot->runAction(repeatForever(sequence({animateFrames(frames, 0.4f), delayTime(3.0f)})));
    panel->addChild(mascot, 0, kFinishMascotTag);
}

// The mascot of the game-over form: it sways gently and holds out its arms, "never mind".
void QuizResultDialog::addComfortingMascot(Node* panel) {
    auto mascot = Sprite::createWithFrame("comfort_1.png");
    mascot->setScale(0.48f);
    mascot->setPosition(360, 560);
    mascot->runAction(repeatForever(animateFrames({"comfort_1.png", "comfort_2.png"}, 0.6f)));
    panel->addChild(mascot, 0, kFinishMascotTag);
}

// A short burst of little stars from the middle star when it lands: the three-star moment.
void QuizResultDialog::starBurst() {
    if (g_lessMotion()) return;  // the three stars still land; nothing flies out of them
    for (int i = 0; i < kBurstStars; ++i) {
        float angle = 6.2831853f * float(i) / float(kBurstStars);
        float reach = i % 2 ? 150.0f : 210.0f;
        auto spark = Sprite::createWithFrame("burst_star.png");
        spark->setPosition(360, 1090);
        spark->setVisible(false);
        spark->runAction(sequence({delayTime(kStarsLand), callFunc([s = spark.get()] { s->setVisible(true); }),
                                   spawn({moveBy(0.7f, Vec2(reach * std::cos(angle), reach * std::sin(angle))),
                                          fadeTo(0.7f, 0)}),
                                   removeSelf()}));
        addChild(spark, 0);
    }
}

void QuizResultDialog::restart(MenuItem* sender) {
    if (g_quizScreen) g_quizScreen->restart(sender);
}

void QuizResultDialog::nextGame(MenuItem*) {
    if (g_quizScreen) g_quizScreen->playNext();
}

void QuizResultDialog::jumpToTitle(MenuItem*) {
    g_playSound("btn_click.mp3");
    g_showChapterList(para.grade);
}

void QuizResultDialog::toMarket(MenuItem*) { g_openRatingPage(); }

void QuizResultDialog::toShare(MenuItem*) { g_shareApp(); }

void QuizResultDialog::onEnter() {
    ModalDialogLayer::onEnter();
    if (auto* screen = dynamic_cast<QuizScreen*>(parent())) screen->stopClock();
    else if (g_quizScreen) g_quizScreen->stopClock();
    Audio::instance().pauseBackgroundMusic();
}

void QuizResultDialog::onExit() {
    ModalDialogLayer::onExit();
    Director::instance().resume();
    if (g_soundOn) Audio::instance().resumeBackgroundMusic();
}
