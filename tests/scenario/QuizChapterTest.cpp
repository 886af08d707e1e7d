// A chapter of the quiz played by taps, from the chapter list through the countdown to
// the saved result, and the ways a chapter ends early.
#include <gtest/gtest.h>

#include "data/ResultRules.h"
#include "menus/ChapterListLayer.h"
#include "common/ScreenCommon.h"
#include "quiz/Curriculum.h"
#include "quiz/Chapter.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"

namespace {

constexpr double kIntroSeconds = 3.15;  // the countdown's last step starts play
constexpr double kFrame = 1.0 / 60;

class QuizChapter : public test::GameFixture {
protected:
    // From the list of grade 1: tap chapter 1, pass the loading scene, sit through the
    // intro until the first question is on screen.
    QuizScreen* startChapterOne() {
        launchTimed();
        runScene(ChapterListLayer::create(1));
        tap(200, 1070);  // the top row of the table: chapter 1
        advance(3 * kFrame);
        EXPECT_NE(findByClass("GameLayer"), nullptr) << "tapping chapter 1 opens the play screen";
        QuizScreen* screen = g_quizScreen;
        if (screen) advance(kIntroSeconds + 0.3);
        return screen;
    }

    std::string clockText() {
        eng::Node* clock = g_quizScreen ? g_quizScreen->getChildByTag(kTimeLabelTag) : nullptr;
        return clock ? clock->dumpText() : std::string();
    }

    // Taps a button where it rests (the container slides, the buttons test their rest).
    void tapButton(AnswerButton* item) {
        ASSERT_NE(item, nullptr);
        tap(item->position().x, item->position().y);
    }

    test::StandInQuestions standIns{{{1, 1}}};
};

TEST_F(QuizChapter, AChapterAnsweredRightEndsInTheSavedResult) {
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(clockText(), "119") << "the clock shows one second less as soon as play starts";
    EXPECT_EQ(findByTag(kCounterLabelTag)->dumpText(), "1/10");
    EXPECT_TRUE(screen->backButton->isVisible());

    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        EXPECT_EQ(screen->chapter->currentIndex, i);
        tapButton(test::rightButton(screen));
        advance(test::kNextQuestionSeconds);
    }
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr) << "the tenth right answer opens the result dialog";
    EXPECT_FALSE(dialog->para.isGameOver);
    EXPECT_EQ(dialog->para.mistakeCount, 0);
    int secondsLeft = dialog->para.timeLeft;
    EXPECT_GT(secondsLeft, 100);
    EXPECT_EQ(dialog->score / 10, secondsLeft) << "score = seconds left x 10 + a tenths digit";
    EXPECT_EQ(dialog->starCount, g_chapterStars(dialog->score));
    EXPECT_EQ(dialog->starCount, 3);

    const GradeProgress& grade1 = g_userData.stages[0];
    EXPECT_EQ(grade1.openChapters, 2) << "chapter 2 opens";
    EXPECT_EQ(grade1.chapters[0].bestScore, dialog->score);
    EXPECT_EQ(grade1.chapters[0].starNum, 3);
    EXPECT_EQ(grade1.starNum, 3);

    // What reached the file, not only the store in memory.
    auto stored = eng::Settings::parse(dataDir().read("settings.txt"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at("1_1_BestScore").number, dialog->score);
    EXPECT_EQ(stored->at("1_1_StarNum").number, 3);
    EXPECT_EQ(stored->at("1_EnableQuestionNum").number, 2);
    EXPECT_EQ(stored->at("1_StarNum").number, 3);

    // The clock stopped when the dialog opened.
    std::string shown = clockText();
    advance(3);
    EXPECT_EQ(clockText(), shown);
}

// The top bar a child reads: the seconds and the counter on one line inside the screen,
// the mistake marks clear of every digit, and each wrong answer shown as "-15" at the clock.
TEST_F(QuizChapter, TheTopBarKeepsItsDigitsInLineAndClearOfTheMarks) {
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 2; ++i) {
        tapButton(test::wrongButton(screen));
        advance(0.1);
        ASSERT_NE(findByTag(kTimeLossTag), nullptr);
        EXPECT_NE(findByText("-15", findByTag(kTimeLossTag)), nullptr);
        advance(0.4);
    }
    eng::Rect clock = findByTag(kTimeLabelTag)->boundingBox();
    eng::Rect counter = findByTag(kCounterLabelTag)->boundingBox();
    eng::Rect tenths = findByTag(kTenthsAnimationTag)->boundingBox();
    EXPECT_FLOAT_EQ(clock.minY(), counter.minY());
    EXPECT_FLOAT_EQ(tenths.minY(), clock.minY());
    for (const eng::Rect& digits : {clock, counter, tenths}) EXPECT_LE(digits.maxY(), 1280);
    EXPECT_LE(clock.maxX(), tenths.minX());
    EXPECT_LT(tenths.maxX(), counter.minX());
    for (int k = 0; k < 2; ++k) {
        eng::Rect mark = findByTag(kFirstMistakeMarkTag + k)->boundingBox();
        EXPECT_LE(mark.maxX(), 720);
        EXPECT_GT(mark.minX(), counter.maxX()) << "mark " << k + 1;
    }
    advance(1.0);
    EXPECT_EQ(findByTag(kTimeLossTag), nullptr) << "the -15 fades away";
}

TEST_F(QuizChapter, ThreeWrongTapsEndTheChapterAndSaveNothing) {
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 3; ++i) {
        tapButton(test::wrongButton(screen));
        advance(0.5);
    }
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->para.isGameOver);
    EXPECT_EQ(dialog->score, 0);
    EXPECT_EQ(dialog->starCount, 0);
    const float markX[3] = {600, 650, 700};
    for (int k = 0; k < 3; ++k) {
        eng::Node* mark = screen->getChildByTag(kFirstMistakeMarkTag + k);
        ASSERT_NE(mark, nullptr) << "mistake mark " << k + 1;
        EXPECT_FLOAT_EQ(mark->position().x, markX[k]);
        EXPECT_FLOAT_EQ(mark->position().y, 1220);
        EXPECT_NEAR(mark->scale(), 0.4f, 1e-4);
    }
    EXPECT_EQ(screen->session.timeLeft(), 119 - 45 - 1) << "each wrong tap costs 15 s";
    EXPECT_EQ(g_userData.stages[0].openChapters, 1);
    EXPECT_FALSE(eng::Settings::instance().has("1_1_BestScore"));
    EXPECT_FALSE(dataDir().exists("settings.txt")) << "the game-over form writes nothing";
    EXPECT_EQ(countAudio("effect", "gameover.mp3"), 1);

    // Only the restart button is offered, in the middle.
    advance(1.5);
    eng::Node* restartButton = findByFrame("restart.png");
    ASSERT_NE(restartButton, nullptr);
    EXPECT_FLOAT_EQ(restartButton->position().x, 360);
    EXPECT_FALSE(findByFrame("next_btn.png")->isVisibleInTree());

    // The old chapter is marked by a draw its second question holds (its address may well
    // be reused): a fresh chapter lets its first question claim the same draw.
    ASSERT_GE(screen->chapter->questions.size(), 2u);
    ASSERT_TRUE(screen->chapter->claimDraw(screen->chapter->questions[1].get(), "restart marker"));
    ASSERT_FALSE(screen->chapter->claimDraw(screen->chapter->questions[0].get(), "restart marker"));
    tapNode(restartButton);
    advance(kFrame);
    EXPECT_EQ(screen->getChildByTag(kDialogTag), nullptr);
    for (int tag : {kFirstMistakeMarkTag, kFirstMistakeMarkTag + 1, kFirstMistakeMarkTag + 2, kTimeLabelTag,
                    kCounterLabelTag, kPictureContainerTag, kOptionContainerTag})
        EXPECT_EQ(screen->getChildByTag(tag), nullptr) << "tag " << tag << " is cleared by the restart";
    ASSERT_NE(screen->chapter, nullptr);
    EXPECT_TRUE(screen->chapter->claimDraw(screen->chapter->questions[0].get(), "restart marker")) << "a fresh chapter";
    EXPECT_EQ(screen->session.timeLeft(), 120);
    EXPECT_EQ(screen->session.mistakes(), 0);
    EXPECT_NE(screen->getChildByTag(kIntroPictureTag), nullptr) << "the intro runs again";
    advance(kIntroSeconds + 0.3);
    EXPECT_EQ(clockText(), "119");
    EXPECT_NE(screen->getChildByTag(kOptionContainerTag), nullptr);
}

TEST_F(QuizChapter, ATapOnTheRightButtonWhileTheQuestionLeavesIsIgnored) {
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    // Nine questions with a second tap on the right button during the slide-out.
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        AnswerButton* right = test::rightButton(screen);
        ASSERT_NE(right, nullptr);
        tapButton(right);
        advance(0.1);
        tapButton(right);
        advance(0.1);
        tapButton(test::wrongButton(screen));  // the question is leaving: no cost either
        advance(test::kNextQuestionSeconds - 0.2);
        if (i + 1 < kQuestionsPerChapter) EXPECT_EQ(screen->chapter->currentIndex, i + 1) << "no question skipped";
    }
    EXPECT_EQ(screen->session.mistakes(), 0);
    EXPECT_EQ(countAudio("effect", "finish.mp3"), 1) << "the result dialog is asked for once";
    EXPECT_EQ(countAudio("effect", "ok.mp3"), kQuestionsPerChapter);
}

TEST_F(QuizChapter, AWrongButtonCanBeTappedAgainAndCostsAgain) {
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    AnswerButton* wrong = test::wrongButton(screen);
    tapButton(wrong);
    advance(0.2);
    tapButton(wrong);
    EXPECT_EQ(screen->session.mistakes(), 2);
    EXPECT_EQ(wrong->answerState, -1);
    EXPECT_EQ(screen->session.timeLeft(), 119 - 30);
    EXPECT_EQ(screen->getChildByTag(kDialogTag), nullptr);
}

TEST_F(QuizChapter, AWrongTapWithTwelveSecondsLeftEndsTheChapterAtOnce) {
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    advance(107.0);  // the clock showed 119 about 0.3 s ago
    ASSERT_EQ(screen->session.timeLeft(), 12);
    tapButton(test::wrongButton(screen));
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->para.isGameOver);
    EXPECT_EQ(dialog->para.timeLeft, 0);
    EXPECT_EQ(screen->session.mistakes(), 1);
}

TEST_F(QuizChapter, WithNoAnswerTheChapterEndsOneSecondAfterTheClockShowsZero) {
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    advance(118.7);  // the clock showed 119 about 0.3 s ago
    EXPECT_EQ(clockText(), "0");
    EXPECT_EQ(screen->getChildByTag(kDialogTag), nullptr);
    advance(1.0);
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->para.isGameOver);
    EXPECT_EQ(clockText(), "0");
}

TEST_F(QuizChapter, TheBackKeyDuringPlayReturnsToTheChapterListWithoutSaving) {
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    tapButton(test::rightButton(screen));
    back();
    advance(0.7);
    EXPECT_NE(findByClass("ListLayer"), nullptr);
    EXPECT_EQ(g_quizScreen, nullptr) << "the play screen is gone";
    EXPECT_FALSE(dataDir().exists("settings.txt"));
}

}  // namespace
