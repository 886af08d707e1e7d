/*
 * Checks g_splitString, which cuts a text at the listed separators, appends the pieces to the
 * caller's vector and returns a count. The table hands each case an empty vector, so there the
 * count and the number of pieces agree; a last test passes a vector that already holds a string to
 * tell the two apart.
 */
#include <gtest/gtest.h>

#include "common/TextSplit.h"

namespace {

struct SplitCase {
    const char* source;
    std::vector<std::string> separators;
    std::vector<std::string> pieces;
};

class SplitString : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitString, GivesThePiecesBetweenTheSeparators) {
    const SplitCase& c = GetParam();
    std::vector<std::string> pieces;
    EXPECT_EQ(g_splitString(c.source, c.separators, pieces), static_cast<int>(c.pieces.size()));
    EXPECT_EQ(pieces, c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitString,
    ::testing::Values(SplitCase{"12+3=15", {"+", "="}, {"12", "3", "15"}},
                      SplitCase{"+3", {"+"}, {"", "3"}},
                      SplitCase{"3+", {"+"}, {"3"}},
                      SplitCase{"a==b", {"="}, {"a", "", "b"}},
                      SplitCase{"", {"+"}, {}},
                      SplitCase{"12", {}, {}},
                      SplitCase{"12", {"+"}, {"12"}},
                      SplitCase{"1+=2", {"+=", "+"}, {"1", "2"}},   // same place: first listed wins
                      SplitCase{"1+=2", {"+", "+="}, {"1", "=2"}},
                      SplitCase{"9-4+1=6", {"=", "+", "-"}, {"9", "4", "1", "6"}},  // earliest place wins
                      SplitCase{"a+b", {"", "+"}, {"a", "b"}}));  // an empty separator is ignored

TEST(SplitStringInto, AppendsToWhatIsThereAndCountsEverything) {
    std::vector<std::string> pieces{"kept"};
    // The kept string is counted too: "kept", "4" and "5" give 3.
    EXPECT_EQ(g_splitString("4*5", {"*"}, pieces), 3);
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "4", "5"}));
    // An empty source returns 0 although three strings are still in the vector.
    EXPECT_EQ(g_splitString("", {"*"}, pieces), 0);
    EXPECT_EQ(pieces.size(), 3u);
}

}  // namespace
