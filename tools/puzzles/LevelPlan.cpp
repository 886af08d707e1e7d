/*
 * Works out the difficulty settings for a level. Gradual values are read from anchor tables by
 * linear interpolation, while operators, board size and the other switches change at fixed levels.
 */
#include "LevelPlan.h"

#include <cmath>

namespace {

struct Anchor {
    int level;
    double value;
};

// Straight lines between anchors, so neighbouring levels differ little.
template <int N>
double along(const Anchor (&anchors)[N], int level) {
    // Levels outside a table take its end value, and the scan below relies on anchors in rising
    // level order.
    if (level <= anchors[0].level) return anchors[0].value;
    for (int i = 1; i < N; ++i) {
        if (level <= anchors[i].level) {
            // For the largest number at level 20, t is 0.5 between anchors 10 and 30, giving 15.
            double t = double(level - anchors[i - 1].level) / (anchors[i].level - anchors[i - 1].level);
            return anchors[i - 1].value + t * (anchors[i].value - anchors[i - 1].value);
        }
    }
    return anchors[N - 1].value;
}

constexpr Anchor kMaxNumber[] = {{1, 9}, {10, 10}, {30, 20}, {60, 40}, {100, 100}, {150, 200}, {200, 500}};
constexpr Anchor kMaxFactor[] = {{61, 5}, {100, 10}, {200, 12}};
// Line counts rise by one at a time: 2 until 12, 3 until 35, 4 until 70, 5 to the end of
// the big board, then 6, 7 and 8 on the small one.
constexpr Anchor kLines[] = {{1, 2}, {12, 2.99}, {35, 3.99}, {70, 4.99}, {100, 5.5}, {101, 6}, {140, 6.99}, {175, 7.99}, {176, 8}, {200, 8}};
constexpr Anchor kSevenTokens[] = {{25, 0}, {30, 0.15}, {100, 0.4}, {200, 0.6}};
constexpr Anchor kBlankFraction[] = {{1, 0.25}, {100, 0.4}, {200, 0.52}};
constexpr Anchor kOperatorBlanks[] = {{40, 0}, {41, 0.05}, {200, 0.3}};

}  // namespace

LevelPlan planForLevel(int level) {
    LevelPlan plan;
    plan.level = level;
    plan.boardSize = level > 100 ? 12 : 10;
    // The cast drops the fraction, so 2.99 at level 12 still means 2 lines and about 3.03 at level
    // 13 means 3.
    plan.lineCount = static_cast<int>(along(kLines, level));
    if (plan.boardSize == 10 && plan.lineCount > 5) plan.lineCount = 5;
    plan.sevenTokenChance = along(kSevenTokens, level);
    plan.resultFirstChance = level > 120 ? 0.2 : 0;
    plan.maxNumber = static_cast<int>(std::lround(along(kMaxNumber, level)));
    plan.subtraction = level >= 6;
    plan.multiplication = level >= 61;
    plan.division = level >= 81;
    // Division starts later than multiplication, so it too finds a factor limit set: 8 at level
    // 81, rounded from about 7.56.
    plan.maxFactor = plan.multiplication ? static_cast<int>(std::lround(along(kMaxFactor, level))) : 0;
    plan.zeroResults = level >= 30;
    plan.blankFraction = along(kBlankFraction, level);
    plan.operatorBlankChance = along(kOperatorBlanks, level);
    return plan;
}
