// The calm result rule: stars from first-try answers, kept apart from the timed results.
#include <gtest/gtest.h>

#include "data/ResultRules.h"

namespace {

struct CalmCase {
    const char* name;
    int storedCalmStars;
    int openChapters;
    int chapter;
    int firstTryRight;
    int stars, starsGained, openedChapter;
};

class CalmResult : public ::testing::TestWithParam<CalmCase> {};

}  // namespace

TEST_P(CalmResult, KeepsCalmStarsApartAndOpensWithAStar) {
    const CalmCase& c = GetParam();
    g_setDefaultUserData();
    GradeProgress& stage = g_userData.stages[0];
    stage.openChapters = c.openChapters;
    stage.starNum = 5;
    stage.chapters[size_t(c.chapter - 1)].bestScore = 640;
    stage.chapters[size_t(c.chapter - 1)].starNum = 2;
    stage.chapters[size_t(c.chapter - 1)].calmStars = c.storedCalmStars;

    ChapterResult r = g_recordCalmChapterResult(g_userData, 1, c.chapter, c.firstTryRight);
    EXPECT_TRUE(r.known);
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.starsGained, c.starsGained);
    EXPECT_EQ(r.openedChapter, c.openedChapter);
    EXPECT_EQ(stage.chapters[size_t(c.chapter - 1)].calmStars, std::max(c.storedCalmStars, c.stars));
    EXPECT_EQ(stage.chapters[size_t(c.chapter - 1)].bestScore, 640) << "the timed best never changes";
    EXPECT_EQ(stage.chapters[size_t(c.chapter - 1)].starNum, 2);
    EXPECT_EQ(stage.starNum, 5) << "the grade's timed star total never changes";
}

INSTANTIATE_TEST_SUITE_P(Cases, CalmResult,
                         ::testing::Values(CalmCase{"FirstResultAllRight", 0, 1, 1, 10, 3, 3, 2},
                                           CalmCase{"OneSlipStillThree", 0, 1, 1, 9, 3, 3, 2},
                                           CalmCase{"EightIsTwo", 0, 1, 1, 8, 2, 2, 2},
                                           CalmCase{"HalfIsOne", 0, 1, 1, 5, 1, 1, 2},
                                           CalmCase{"BelowHalfOpensNothing", 0, 1, 1, 4, 0, 0, 0},
                                           CalmCase{"BetterReplay", 1, 2, 1, 10, 3, 2, 0},
                                           CalmCase{"WorseReplayKeepsTheBest", 3, 2, 1, 6, 1, 0, 0},
                                           CalmCase{"LastChapterOpensNothing", 0, 27, 27, 10, 3, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalmResultUnknown, AnUnknownChapterChangesNothing) {
    g_setDefaultUserData();
    ChapterResult r = g_recordCalmChapterResult(g_userData, 1, 28, 10);
    EXPECT_FALSE(r.known);
    EXPECT_FALSE(r.save);
    EXPECT_EQ(g_recordCalmChapterResult(g_userData, 5, 1, 10).known, false);
}
