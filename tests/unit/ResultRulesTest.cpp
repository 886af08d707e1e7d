// The rules a finished chapter or level applies to the progress, without a scene: the
// score and stars, the best result kept, what opens next, and totals that stop at the
// largest value the store keeps instead of wrapping around.
#include <gtest/gtest.h>

#include <climits>

#include "data/ResultRules.h"

namespace {

TEST(ChapterScore, TenthsLeftGiveTheScoreAndItsStars) {
    const std::pair<int, int> stars[] = {{0, 0}, {199, 0}, {200, 1}, {399, 1}, {400, 2}, {699, 2}, {700, 3}, {1200, 3}};
    for (auto [score, count] : stars) EXPECT_EQ(g_chapterStars(score), count) << score;
    EXPECT_EQ(g_chapterScore(93, 4), 934);
    EXPECT_EQ(g_chapterScore(0, 0), 0);
    EXPECT_EQ(g_chapterScore(INT_MAX / 10 + 1, 9), INT_MAX) << "a huge time saturates";
}

TEST(AddSaturated, StopsAtTheStoredRange) {
    EXPECT_EQ(g_addSaturated(50, 5), 55);
    EXPECT_EQ(g_addSaturated(INT_MAX - 10, 50), INT_MAX);
    EXPECT_EQ(g_addSaturated(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(g_addSaturated(3, -5), 0);
}

struct ChapterCase {
    const char* what;
    int grade, chapter, tenthsLeft;
    bool gameOver;
    int openBefore, starsBefore, bestBefore;
    // what comes out
    int score, stars, best, starsGained, gradeStars, opened, openAfter;
    bool newBest, save;
};

TEST(RecordChapterResult, KeepsTheBestOpensTheNextChapterAndSaysWhatChanged) {
    const ChapterCase cases[] = {
        {"a first result", 1, 1, 934, false, 1, 0, 0, 934, 3, 934, 3, 3, 2, 2, true, true},
        {"a better replay", 1, 3, 812, false, 5, 2, 450, 812, 3, 812, 1, 3, 0, 5, true, true},
        {"a worse replay", 1, 2, 305, false, 5, 3, 800, 305, 1, 800, 0, 3, 0, 5, false, true},
        {"the last chapter", 2, 27, 1000, false, 27, 0, 0, 1000, 3, 1000, 3, 3, 0, 27, true, true},
        {"game over", 2, 5, 400, true, 5, 0, 0, 0, 0, 0, 0, 0, 0, 5, false, false},
        {"game over on a replay", 1, 2, 0, true, 5, 2, 450, 0, 0, 450, 0, 2, 0, 5, false, false},
        {"no time left", 1, 1, 0, false, 1, 0, 0, 0, 0, 0, 0, 0, 2, 2, false, true},
    };
    for (const ChapterCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_setDefaultUserData();
        GradeProgress& stage = g_userData.stages[c.grade - 1];
        stage.openChapters = c.openBefore;
        stage.chapters[c.chapter - 1].starNum = c.starsBefore;
        stage.chapters[c.chapter - 1].bestScore = c.bestBefore;
        stage.starNum = c.starsBefore;

        ChapterResult r = g_recordChapterResult(g_userData, c.grade, c.chapter, c.tenthsLeft, c.gameOver);
        EXPECT_TRUE(r.known);
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.stars, c.stars);
        EXPECT_EQ(r.bestScore, c.best);
        EXPECT_EQ(r.newBest, c.newBest);
        EXPECT_EQ(r.starsGained, c.starsGained);
        EXPECT_EQ(r.gradeStars, c.gradeStars);
        EXPECT_EQ(r.gradeChapters, kChaptersPerGrade);
        EXPECT_EQ(r.openedChapter, c.opened);
        EXPECT_EQ(r.save, c.save);
        // The record holds what the result says.
        EXPECT_EQ(stage.chapters[c.chapter - 1].bestScore, c.best);
        EXPECT_EQ(stage.chapters[c.chapter - 1].starNum, std::max(c.starsBefore, c.stars));
        EXPECT_EQ(stage.starNum, c.gradeStars);
        EXPECT_EQ(stage.openChapters, c.openAfter);
    }
}

TEST(RecordChapterResult, AnUnknownGradeOrChapterChangesNothing) {
    for (auto [grade, chapter] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 28}, {3, 28}}) {
        g_setDefaultUserData();
        UserData before = g_userData;
        ChapterResult r = g_recordChapterResult(g_userData, grade, chapter, 934, false);
        EXPECT_FALSE(r.known) << grade << "/" << chapter;
        EXPECT_FALSE(r.save);
        EXPECT_EQ(r.score, 934) << "the dialog still shows the run";
        EXPECT_EQ(r.bestScore, 934);
        EXPECT_EQ(g_userData.stages[0].openChapters, before.stages[0].openChapters);
        EXPECT_EQ(g_userData.stages[0].chapters[0].bestScore, 0);
    }
}

struct LevelCase {
    const char* what;
    int level, openBefore, pointsBefore, points;
    int totalAfter, openAfter, opened;
    bool lastLevelDone;
};

TEST(RecordLevelResult, AddsThePointsAndOpensTheNextLevel) {
    const LevelCase cases[] = {
        {"the highest open level", 7, 7, 50, 5, 55, 8, 8, false},
        {"a replay of an older level", 3, 7, 50, 4, 54, 7, 0, false},
        {"no points", 7, 7, 50, 0, 50, 8, 8, false},
        {"the last level", 200, 200, 90, 5, 95, 201, 0, true},
        {"the last level again", 200, 201, 95, 5, 100, 201, 0, false},
        {"points near the largest total", 7, 7, INT_MAX - 2, 5, INT_MAX, 8, 8, false},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_setDefaultUserData();
        g_userData.openCrosswordLevel = c.openBefore;
        g_userData.crosswordPoints = c.pointsBefore;
        LevelResult r = g_recordLevelResult(g_userData, c.level, c.points);
        EXPECT_EQ(r.totalPoints, c.totalAfter);
        EXPECT_EQ(g_userData.crosswordPoints, c.totalAfter);
        EXPECT_EQ(g_userData.openCrosswordLevel, c.openAfter);
        EXPECT_EQ(r.openedLevel, c.opened);
        EXPECT_EQ(r.lastLevelDone, c.lastLevelDone);
    }
}

}  // namespace
