// How the crossword result dialog scores a level: accuracy points (placements needed
// against placements made) plus speed points against a time allowance that grows with
// the level, and the stars those points give.
#include <gtest/gtest.h>

#include "crossword/CrosswordSession.h"

namespace {

struct ScoreCase {
    LevelRun para;  // level, fillings, blanks, seconds
    int score, stars;
};

class LevelScoreTable : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(LevelScoreTable, GivesThePointsAndStars) {
    const ScoreCase& c = GetParam();
    LevelScore result = CrosswordSession::score(c.para);
    EXPECT_EQ(result.score, c.score);
    EXPECT_EQ(result.starNum, c.stars);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelScoreTable,
    ::testing::Values(
        ScoreCase{{3, 5, 5, 20}, 5, 3},      // all right, 20 < 50 / 2
        ScoreCase{{3, 6, 5, 49}, 2, 1},      // 83.3 %: 1; 25 <= 49 < 50: 1
        ScoreCase{{60, 11, 10, 150}, 3, 2},  // 90.9 %: 2; allowance 200, 100 <= 150 < 200: 1
        ScoreCase{{3, 10, 8, 80}, 0, 0},     // exactly 80 %: nothing; at the allowance: nothing
        ScoreCase{{3, 10, 9, 90}, 2, 1},     // exactly 90 %: 2; at the allowance: nothing
        ScoreCase{{3, 5, 5, 50}, 3, 2},      // at the allowance: no speed points
        ScoreCase{{3, 5, 5, 24}, 5, 3},      // just under half of it
        ScoreCase{{3, 5, 5, 25}, 4, 2},      // half of it: one speed point
        ScoreCase{{150, 4, 4, 79}, 4, 2},    // 20 s a blank up to 150: allowance 80
        ScoreCase{{151, 4, 4, 59}, 5, 3},    // 30 s a blank from 151: allowance 120
        ScoreCase{{201, 4, 4, 20}, 4, 2},    // past the map: 10 s a blank again
        ScoreCase{{5, 0, 0, 0}, 0, 0}));     // nothing to fill: nothing measured

}  // namespace
