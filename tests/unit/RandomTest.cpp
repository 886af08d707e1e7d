// The two random-selection helpers, checked against what they promise and, for the
// distinct numbers, against a plain model fed with the same draws.
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "common/Random.h"
#include "support/LogCapture.h"

namespace {

// The (c+1)-th number of 0 .. range-1 not yet taken, with c = lrand48() % (range - j):
// the same draws taken from an explicit list of the free numbers.
std::vector<int> modelPicks(int range, int count) {
    std::vector<int> free(range), picks;
    std::iota(free.begin(), free.end(), 0);
    for (int j = 0; j < count; ++j) {
        int c = static_cast<int>(lrand48() % (range - j));
        picks.push_back(free[c]);
        free.erase(free.begin() + c);
    }
    return picks;
}

TEST(DistinctRandomNumbers, FollowTheDrawsOneByOne) {
    const int shapes[][2] = {{10, 10}, {5, 1}, {44, 10}, {6, 3}, {2, 2}, {1, 1}, {30, 29}};
    for (long seed = 1; seed <= 20; ++seed) {
        for (auto [range, count] : shapes) {
            srand48(seed);
            std::vector<int> expected = modelPicks(range, count);
            srand48(seed);
            std::vector<int> out(count, -1);
            g_distinctRandomNumbers(range, count, out.data());
            EXPECT_EQ(out, expected) << "range " << range << ", count " << count << ", seed " << seed;
        }
    }
}

TEST(DistinctRandomNumbers, TenOfTenIsAPermutationAndOneOfFiveIsInRange) {
    srand48(7);
    for (int round = 0; round < 50; ++round) {
        int all[10];
        g_distinctRandomNumbers(10, 10, all);
        std::vector<int> sorted(all, all + 10);
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(10);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected);

        int one = -1;
        g_distinctRandomNumbers(5, 1, &one);
        EXPECT_GE(one, 0);
        EXPECT_LT(one, 5);
    }
}

TEST(DistinctRandomNumbers, AskingForMoreThanTheRangeHoldsIsLoggedNotACrash) {
    test::LogCapture log;
    int out[4] = {-1, -1, -1, -1};
    srand48(3);
    g_distinctRandomNumbers(3, 4, out);
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"distinct"}));
    std::vector<int> first(out, out + 3);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(out[3], -1);
}

TEST(Shuffle, KeepsTheElementsAndLeavesASingleOneAlone) {
    srand48(11);
    int single = 42;
    g_shuffle(&single, 1);
    EXPECT_EQ(single, 42);

    int values[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    g_shuffle(values, 8);
    std::vector<int> sorted(values, values + 8);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(Shuffle, DrawsOnceForEveryPositionAndNotAtAllForAnEmptyArray) {
    // Later draws of a question depend on how many the shuffle used.
    srand48(5);
    for (int i = 0; i < 5; ++i) lrand48();
    const long afterFive = lrand48();

    int values[5] = {10, 11, 12, 13, 14};
    srand48(5);
    g_shuffle(values, 0);
    g_shuffle(values, -2);
    g_shuffle(values, 5);
    EXPECT_EQ(lrand48(), afterFive);
}

}  // namespace
