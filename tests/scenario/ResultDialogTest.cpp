// The result dialog: score and stars from the seconds left, the progress it keeps and
// saves, its two forms, and what follows it (the rating prompt or an advertisement).
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "common/ScreenCommon.h"
#include "host/HostBridge.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "resources/SpriteFrameCache.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"

namespace {

class ResultDialog : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        eng::SpriteFrameCache::instance().addSheet("res.plist");
        eng::SpriteFrameCache::instance().addSheet("resFinishDlg.plist");
        screen_ = eng::Layer::create();
        runScene(screen_);
    }
    QuizResultDialog* open(const ChapterRun& para) {
        auto dialog = QuizResultDialog::create(QuizSession::finishRun(para));
        screen_->addChild(dialog, kDialogZOrder, kDialogTag);
        return dialog.get();
    }
    eng::Ptr<eng::Layer> screen_;
};

struct ResultCase {
    const char* what;
    int grade, chapter, mistakes, timeLeft;
    bool gameOver;
    int openBefore, starsBefore, bestBefore;
    int minScore, maxScore, stars, openAfter, chapterStarsAfter, bestAfter;
    bool saved;
};

TEST_F(ResultDialog, KeepsTheBestResultOpensTheNextChapterAndSaves) {
    const ResultCase cases[] = {
        {"no mistakes, 93 s left", 1, 1, 0, 93, false, 1, 0, 0, 930, 939, 3, 2, 3, 0, true},
        {"game over with three mistakes", 2, 5, 3, 40, true, 5, 0, 0, 0, 0, 0, 5, 0, 0, false},
        {"the last second", 1, 1, 0, 0, false, 1, 0, 0, 0, 0, 0, 2, 0, 0, true},
        {"a replay of an earlier chapter", 1, 4, 1, 50, false, 9, 0, 0, 500, 509, 2, 9, 2, 0, true},
        {"the last chapter", 2, 27, 0, 100, false, 27, 0, 0, 1000, 1009, 3, 27, 3, 0, true},
        {"a worse replay", 1, 2, 2, 30, false, 5, 3, 800, 300, 309, 1, 5, 3, 800, true},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_setDefaultUserData();
        eng::Settings::instance().clear();
        GradeProgress& stage = g_userData.stages[c.grade - 1];
        stage.openChapters = c.openBefore;
        stage.chapters[c.chapter - 1].starNum = c.starsBefore;
        stage.chapters[c.chapter - 1].bestScore = c.bestBefore;
        stage.starNum = c.starsBefore;

        QuizResultDialog* dialog = open({c.grade, c.chapter, c.mistakes, c.timeLeft, c.gameOver});
        EXPECT_GE(dialog->score, c.minScore);
        EXPECT_LE(dialog->score, c.maxScore);
        EXPECT_EQ(dialog->starCount, c.stars);
        EXPECT_EQ(stage.openChapters, c.openAfter);
        EXPECT_EQ(stage.chapters[c.chapter - 1].starNum, c.chapterStarsAfter);
        EXPECT_EQ(stage.starNum, c.chapterStarsAfter) << "the grade total follows the chapter's best";
        int best = std::max(c.bestAfter, dialog->score);
        EXPECT_EQ(stage.chapters[c.chapter - 1].bestScore, best);
        std::string key = std::to_string(c.grade) + "_" + std::to_string(c.chapter) + "_BestScore";
        EXPECT_EQ(eng::Settings::instance().has(key), c.saved);
        std::string total = std::to_string(stage.starNum) + "/81";
        EXPECT_NE(findByText(total, dialog), nullptr) << total;
        if (c.timeLeft == 0) EXPECT_NE(findByText("0.0", dialog), nullptr);
        dialog->removeFromParent();
    }
}

TEST_F(ResultDialog, TheNumbersSlideInOneAfterAnotherAndEndInTheirColumn) {
    QuizResultDialog* dialog = open({1, 1, 2, 60, false});
    eng::Node* panel = dialog->getChildByTag(kFinishPanelTag);
    advance(1.25);
    EXPECT_FLOAT_EQ(panel->position().y, 640);
    int numbers = 0;
    for (auto& child : panel->children()) {
        if (child->className() == "AtlasLabel") {
            EXPECT_FLOAT_EQ(child->position().x, 408);
            ++numbers;
        }
        if (child->dumpFrame() == "false2s.png") EXPECT_FLOAT_EQ(child->position().x, 500);
    }
    EXPECT_EQ(numbers, 4);
    advance(0.2);
    int starsDown = 0;
    for (auto& child : dialog->children())
        if (child->dumpFrame() == "star1.png" || child->dumpFrame() == "star2.png") {
            EXPECT_FLOAT_EQ(child->position().y, 1090);
            ++starsDown;
        }
    EXPECT_EQ(starsDown, 3);
}

// The reward moment follows the result: a headline that grows with the stars and a burst
// of little stars on three; the game-over form says "Try again!" with a comforting mascot.
TEST_F(ResultDialog, HeadlineMascotAndBurstFollowTheResult) {
    struct Case {
        int timeLeft;
        bool gameOver;
        const char* headline;
        const char* mascot;
        int burst;
    } cases[] = {
        {93, false, "Great job!", "yes_1.png", 12},
        {45, false, "Well done!", "yes_1.png", 0},
        {25, false, "Good try!", "yes_1.png", 0},
        {5, false, "You finished!", "yes_1.png", 0},
        {40, true, "Try again!", "comfort_1.png", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        QuizResultDialog* dialog = open({1, 1, c.gameOver ? 3 : 0, c.timeLeft, c.gameOver});
        EXPECT_NE(findByText(c.headline, dialog), nullptr);
        eng::Node* panel = dialog->getChildByTag(kFinishPanelTag);
        ASSERT_NE(panel->getChildByTag(kFinishMascotTag), nullptr);
        EXPECT_EQ(panel->getChildByTag(kFinishMascotTag)->dumpFrame(), c.mascot);
        advance(1.5);
        int burst = 0;
        for (auto& child : dialog->children())
            if (child->dumpFrame() == "burst_star.png" && child->isVisible()) ++burst;
        EXPECT_EQ(burst, c.burst);
        advance(1.0);
        for (auto& child : dialog->children()) EXPECT_NE(child->dumpFrame(), "burst_star.png") << "the burst is short";
        screen_->removeChildByTag(kDialogTag);
    }
}

TEST_F(ResultDialog, TakesEveryTouchWhileOpen) {
    int below = 0;
    auto item = eng::ImageMenuItem::create("up1.png", "up2.png", [&](eng::MenuItem*) { ++below; });
    item->setPosition(360, 640);
    auto menu = eng::Menu::create();
    menu->addItem(item);
    screen_->addChild(menu);
    open({1, 1, 0, 60, false});
    advance(0.5);
    tap(360, 640);
    EXPECT_EQ(below, 0);
}

// What follows the dialog: the draw after the tenths digit decides between the prompt
// and an advertisement request.
class AfterTheResult : public test::GameFixture {
protected:
    static long seedWithSecondDraw(int parity) {
        for (long s = 1;; ++s) {
            srand48(s);
            lrand48();
            if (lrand48() % 2 == parity) return s;
        }
    }
    void playScreen(int chapter) {
        launch();
        runScene(QuizScreen::create(PlayChoice{1, chapter}));
        ASSERT_NE(g_quizScreen, nullptr);
    }
    test::StandInQuestions standIns{{{1, 2}, {1, 3}}};
};

TEST_F(AfterTheResult, FromChapterThreeOnTheRatingPromptMayFollow) {
    struct Case {
        int chapter, draw;
        bool rated, gameOver, prompt;
    } cases[] = {
        {3, 1, false, false, true}, {3, 0, false, false, false}, {2, 1, false, false, false},
        {3, 1, true, false, false}, {3, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " draw " + std::to_string(c.draw));
        playScreen(c.chapter);
        g_userData.ratingAccepted = c.rated;
        int adCalls = QuizScreen::adCallCount();
        srand48(seedWithSecondDraw(c.draw));
        if (c.gameOver) g_quizScreen->showGameOver();
        else g_quizScreen->showResult();
        advance(0.25);
        EXPECT_EQ(g_quizScreen->getChildByTag(kRatingPromptTag), nullptr) << "only when the panel has arrived";
        advance(0.1);
        EXPECT_EQ(g_quizScreen->getChildByTag(kRatingPromptTag) != nullptr, c.prompt);
        EXPECT_EQ(QuizScreen::adCallCount(), adCalls + (c.prompt ? 0 : 1));
        eng::Director::instance().reset();
    }
}

TEST(AdvertisementPacing, EverySecondCallAsksTheHost) {
    std::vector<int> sent;
    auto previous = g_setHostMessageObserver([&](int code) { sent.push_back(code); });
    QuizScreen::resetAdPacing();
    std::vector<size_t> after;
    for (int call = 1; call <= 6; ++call) {
        QuizScreen::maybeShowAd();
        after.push_back(sent.size());
    }
    EXPECT_EQ(after, (std::vector<size_t>{0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(sent, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(QuizScreen::adCallCount(), 6);
    g_setHostMessageObserver(previous);
}

}  // namespace
