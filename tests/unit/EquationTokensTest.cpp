#include <gtest/gtest.h>

#include "crossword/EquationTokens.h"

namespace {

using Tokens = std::vector<std::string>;

TEST(SegmentProcess, SplitsNumbersAndOperatorsInOrder) {
    EXPECT_EQ(splitEquationTerm("12+3=15"), (Tokens{"12", "+", "3", "=", "15"}));
    EXPECT_EQ(splitEquationTerm("15=12+3"), (Tokens{"15", "=", "12", "+", "3"}));
    EXPECT_EQ(splitEquationTerm("8*3-4=20"), (Tokens{"8", "*", "3", "-", "4", "=", "20"}));
    EXPECT_EQ(splitEquationTerm("100/4=25"), (Tokens{"100", "/", "4", "=", "25"}));
    EXPECT_EQ(splitEquationTerm("7"), (Tokens{"7"}));
    EXPECT_EQ(splitEquationTerm(""), Tokens{});
    // Damaged terms keep their shape visible instead of losing tokens.
    EXPECT_EQ(splitEquationTerm("3++4"), (Tokens{"3", "+", "", "+", "4"}));
    EXPECT_EQ(splitEquationTerm("+3"), (Tokens{"", "+", "3"}));
    EXPECT_EQ(splitEquationTerm("3+4="), (Tokens{"3", "+", "4", "="}));
}

TEST(ReadLeadingInt, ReadsSignAndDigitsUpToTheFirstOtherCharacter) {
    const std::pair<const char*, int> cases[] = {
        {"15", 15}, {"  7", 7}, {"\t-3", -3}, {"+4", 4}, {"12abc", 12}, {"3.9", 3},
        {"", 0}, {"abc", 0}, {"-", 0}, {" - 3", 0}, {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(readLeadingInt(text), value) << '"' << text << '"';
}

}  // namespace
