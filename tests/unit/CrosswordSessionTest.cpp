// A crossword level's play without a board: the seconds, each tile kept in the history,
// what a tip costs, and what solving the level scores, adds, opens and saves.
#include <gtest/gtest.h>

#include "crossword/CrosswordSession.h"
#include "data/UserData.h"
#include "support/ProgressFixture.h"

namespace {

class CrosswordSessionTest : public test::ProgressFixture {
protected:
    // A board of `blanks` blanks begun at 0 s.
    CrosswordSession board(int level, int blanks) {
        CrosswordSession s(level);
        s.begin(0);
        for (int i = 0; i < blanks; ++i) s.countBlank();
        return s;
    }
};

TEST_F(CrosswordSessionTest, EachTileIsKeptWithTheTimeSinceTheLastOne) {
    CrosswordSession s = board(7, 2);
    const int before = g_answerHistory().answerCount(g_currentProfile().id);
    AnswerRecord wrong = s.fill("4", "5", true, 3.0);
    AnswerRecord right = s.fill("5", "5", false, 4.5);
    EXPECT_FALSE(wrong.correct);
    EXPECT_TRUE(right.correct);
    EXPECT_FALSE(right.firstTry);
    EXPECT_DOUBLE_EQ(wrong.seconds, 3.0);
    EXPECT_DOUBLE_EQ(right.seconds, 1.5);
    EXPECT_EQ(right.mode, AnswerMode::Crossword);
    EXPECT_EQ(right.kind, "crossword");
    EXPECT_EQ(right.chapter, 7) << "the level";
    EXPECT_EQ(s.fills(), 2);
    EXPECT_EQ(g_answerHistory().answerCount(g_currentProfile().id), before + 2);

    EXPECT_TRUE(s.tick()) << "the first second";
    EXPECT_FALSE(s.tick());
    EXPECT_EQ(s.seconds(), 2);
    s.begin(10);
    EXPECT_EQ(s.fills(), 0);
    EXPECT_EQ(s.seconds(), 0);
    EXPECT_DOUBLE_EQ(s.fill("1", "1", true, 12).seconds, 2.0) << "timed from the new board";
}

TEST_F(CrosswordSessionTest, SolvingTheHighestLevelAddsThePointsOpensTheNextAndSaves) {
    g_userData.openCrosswordLevel = 3;
    g_userData.crosswordPoints = 50;
    CrosswordSession s = board(3, 5);
    for (int i = 0; i < 5; ++i) s.fill("1", "1", true, i);
    for (int i = 0; i < 20; ++i) s.tick();
    CrosswordOutcome out = s.finish();
    EXPECT_FLOAT_EQ(out.earned.accuracy, 100);
    EXPECT_EQ(out.earned.score, 5) << "all right and quick";
    EXPECT_EQ(out.earned.starNum, 3);
    EXPECT_EQ(out.totalPoints, 55);
    EXPECT_EQ(out.openedLevel, 4);
    EXPECT_EQ(out.run.secondsTaken, 20);
    EXPECT_EQ(stored("kora_Score"), 55) << "saved and flushed";
    EXPECT_EQ(stored("kora_passNum"), 4);

    CrosswordSession replay = board(1, 1);
    replay.fill("1", "1", true, 1);
    EXPECT_EQ(replay.finish().openedLevel, 0) << "an earlier level opens nothing";
    EXPECT_EQ(g_userData.openCrosswordLevel, 4);

    g_userData.openCrosswordLevel = kKoraLevelCount;
    CrosswordSession last = board(kKoraLevelCount, 1);
    last.fill("1", "1", true, 1);
    CrosswordOutcome end = last.finish();
    EXPECT_TRUE(end.lastLevelDone);
    EXPECT_EQ(end.openedLevel, 0);
    last.moveToNextLevel();
    EXPECT_EQ(last.level(), 1) << "after the last level, the first again";
}

TEST_F(CrosswordSessionTest, ATipCostsTwoPointsAndIsSavedAtOnce) {
    g_userData.crosswordPoints = 3;
    CrosswordSession s(1);
    ASSERT_TRUE(s.canPayForTip());
    s.payForTip();
    EXPECT_EQ(s.points(), 1);
    EXPECT_EQ(stored("kora_Score"), 1);
    EXPECT_FALSE(s.canPayForTip());
}

}  // namespace
