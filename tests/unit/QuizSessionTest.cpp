// A quiz chapter's run without a scene: the clock, what a wrong answer costs and when it
// ends the chapter, calm mode and practice, what each answer keeps in the history, and
// what finishing applies, saves and flushes.
#include <cstdlib>

#include <gtest/gtest.h>

#include "quiz/QuizSession.h"
#include "support/ProgressFixture.h"

namespace {

class QuizSessionTest : public test::ProgressFixture {
};

TEST_F(QuizSessionTest, TheClockRunsDownAndEndsTheChapterASecondAfterZero) {
    QuizSession grade1(1, 1, false, false), grade2(2, 1, false, false);
    EXPECT_EQ(grade1.timeLeft(), 120);
    EXPECT_EQ(grade2.timeLeft(), 180);
    for (int shown = 119; shown >= 0; --shown) {
        QuizTick t = grade1.tick();
        ASSERT_EQ(t.timeLeft, shown);
        ASSERT_FALSE(t.timeUp);
    }
    QuizTick last = grade1.tick();
    EXPECT_TRUE(last.timeUp);
    EXPECT_EQ(last.timeLeft, 0);
    EXPECT_EQ(grade1.timeLeft(), 0) << "never below 0";
}

TEST_F(QuizSessionTest, AnAnswerSaysWhatItCostsAndWhetherTheChapterEnds) {
    struct Case {
        const char* what;
        bool calm;
        int ticks;            // seconds run before the answers
        int wrongBefore;      // wrong answers before the last one
        int timeLeftAfter, secondsLost;
        bool gameOver;
    } cases[] = {
        {"a first mistake", false, 1, 0, 119 - 15, 15, false},
        {"the third mistake", false, 1, 2, 119 - 45, 15, true},
        {"twelve seconds left", false, 108, 0, 0, 15, true},
        {"fifteen seconds left", false, 105, 0, 0, 15, true},
        {"sixteen seconds left", false, 104, 0, 1, 15, false},
        {"calm: no cost", true, 0, 0, 120, 0, false},
        {"calm: the fourth mistake goes on", true, 0, 3, 120, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuizSession run(1, 1, c.calm, false);
        run.questionShown("CountQuestion", 0);
        for (int i = 0; i < c.ticks; ++i) run.tick();
        for (int i = 0; i < c.wrongBefore; ++i) run.answer("7", false, 1);
        QuizAnswer a = run.answer("7", false, 2);
        EXPECT_FALSE(a.right);
        EXPECT_EQ(a.secondsLost, c.secondsLost);
        EXPECT_EQ(a.gameOver, c.gameOver);
        EXPECT_EQ(run.timeLeft(), c.timeLeftAfter);
        EXPECT_EQ(run.mistakes(), c.wrongBefore + 1);
    }
}

TEST_F(QuizSessionTest, EachAnswerIsKeptWithItsQuestionTryAndTime) {
    QuizSession run(2, 5, false, false);
    const int before = g_answerHistory().answerCount(g_currentProfile().id);
    run.questionShown("MuldivQuestion", 10.0);
    QuizAnswer wrong = run.answer("12", false, 12.5);
    QuizAnswer right = run.answer("14", true, 14.0);
    EXPECT_TRUE(wrong.kept);
    EXPECT_TRUE(wrong.firstTry);
    EXPECT_FALSE(right.firstTry) << "the second answer to the question";
    EXPECT_EQ(right.secondsLost, 0);
    const AnswerRecord& r = right.record;
    EXPECT_EQ(r.mode, AnswerMode::Quiz);
    EXPECT_EQ(r.grade, 2);
    EXPECT_EQ(r.chapter, 5);
    EXPECT_EQ(r.kind, "MuldivQuestion");
    EXPECT_EQ(r.given, "14");
    EXPECT_TRUE(r.correct);
    EXPECT_DOUBLE_EQ(r.seconds, 4.0) << "from the moment the question came up";
    EXPECT_EQ(run.firstTryRight(), 0);

    run.questionShown("MuldivQuestion", 20.0);
    EXPECT_TRUE(run.answer("3", true, 21.0).firstTry) << "a new question starts a new first try";
    EXPECT_EQ(run.firstTryRight(), 1);
    EXPECT_EQ(g_answerHistory().answerCount(g_currentProfile().id), before + 3);

    QuizSession gallery(1, 1, false, false);
    gallery.questionShown("", 0);
    EXPECT_FALSE(gallery.answer("1", true, 1).kept) << "a question shown outside a chapter keeps nothing";

    QuizSession calm(1, 3, true, false), practice(1, 3, false, true);
    calm.questionShown("CountQuestion", 0);
    practice.questionShown("CountQuestion", 0);
    EXPECT_EQ(calm.answer("1", true, 1).record.mode, AnswerMode::Calm);
    AnswerRecord p = practice.answer("1", true, 1).record;
    EXPECT_EQ(p.mode, AnswerMode::Practice);
    EXPECT_EQ(p.chapter, 0) << "a practice round has no chapter";
}

TEST_F(QuizSessionTest, FinishingScoresTheTimeLeftSavesAndOpensTheNextChapter) {
    srand48(77);
    const int tenths = static_cast<int>(lrand48() % 10);
    const long afterTenths = lrand48();
    const long third = lrand48();
    srand48(77);
    QuizSession run(1, 1, false, false);
    for (int i = 0; i < 27; ++i) run.tick();  // 93 s left
    QuizOutcome out = run.finish(false);
    EXPECT_EQ(lrand48(), afterTenths) << "one draw, the tenths digit";
    EXPECT_EQ(out.tenths, tenths);
    EXPECT_EQ(out.result.score, 930 + tenths);
    EXPECT_EQ(out.result.stars, 3);
    EXPECT_EQ(out.result.openedChapter, 2);
    EXPECT_EQ(out.run.timeLeft, 93);
    EXPECT_EQ(g_userData.stages[0].openChapters, 2);
    ASSERT_TRUE(onDisk()) << "saved and flushed";
    EXPECT_EQ(stored("1_1_BestScore"), 930 + tenths);
    EXPECT_EQ(stored("1_1_StarNum"), 3);
    EXPECT_EQ(stored("1_EnableQuestionNum"), 2);

    QuizOutcome again = run.finish(false);
    EXPECT_EQ(again.result.score, out.result.score) << "asked twice, the run is finished once";
    EXPECT_EQ(lrand48(), third) << "and no second draw";
}

TEST_F(QuizSessionTest, AGameOverOrAPracticeRoundStoresNothing) {
    QuizSession over(2, 4, false, false);
    for (int i = 0; i < 3; ++i) over.answer("x", false, 1);
    QuizOutcome out = over.finish(true);
    EXPECT_EQ(out.result.score, 0);
    EXPECT_EQ(out.run.mistakeCount, 3);
    EXPECT_FALSE(out.result.save);

    QuizSession practice(1, 7, false, true);
    EXPECT_EQ(practice.chapter(), 0);
    EXPECT_FALSE(practice.finish(false).result.save);
    EXPECT_FALSE(onDisk()) << "nothing written";
}

TEST_F(QuizSessionTest, ACalmRunIsJudgedByFirstTryAnswers) {
    QuizSession run(1, 1, true, false);
    for (int q = 0; q < 10; ++q) {
        run.questionShown("CountQuestion", q);
        if (q < 2) run.answer("0", false, q + 0.5);
        run.answer("1", true, q + 0.7);
    }
    QuizOutcome out = run.finish(false);
    EXPECT_TRUE(out.run.calm);
    EXPECT_EQ(out.run.firstTryRight, 8);
    EXPECT_EQ(out.result.score, 8);
    EXPECT_EQ(out.result.stars, 2);
    EXPECT_EQ(g_userData.stages[0].chapters[0].calmStars, 2);
    EXPECT_EQ(g_userData.stages[0].chapters[0].starNum, 0) << "the timed stars stay apart";
}

TEST_F(QuizSessionTest, BeginningAgainOrTheNextChapterStartsAFreshRun) {
    QuizSession run(1, 26, false, false);
    run.tick();
    run.answer("x", false, 1);
    run.finish(true);
    run.begin();
    EXPECT_EQ(run.timeLeft(), 120);
    EXPECT_EQ(run.mistakes(), 0);
    EXPECT_FALSE(run.finish(true).result.save) << "a restarted run finishes anew";
    EXPECT_TRUE(run.beginNextChapter());
    EXPECT_EQ(run.chapter(), 27);
    EXPECT_EQ(run.timeLeft(), 120);
    EXPECT_FALSE(run.beginNextChapter()) << "27 is the last chapter";
}

}  // namespace
