#include <gtest/gtest.h>

#include "crossword/EquationCheck.h"

namespace {

struct Case {
    std::vector<std::string> texts;
    bool ok;
};

const Case kCases[] = {
    {{"12", "+", "3", "=", "15"}, true},
    {{"12", "+", "3", "=", "16"}, false},
    {{"15", "=", "12", "+", "3"}, true},   // result first
    {{"14", "=", "12", "+", "3"}, false},
    {{"2", "+", "3", "*", "4", "=", "14"}, true},
    {{"20", "=", "8", "*", "3", "-", "4"}, true},
    {{"7", "/", "2", "=", "3"}, true},     // the value is truncated toward zero
    {{"10", "/", "4", "=", "2"}, true},
    {{"5", "/", "0", "=", "0"}, false},    // the evaluation fails
    {{"3", "-", "5", "=", "-2"}, false},   // "-2" starts with a sign: a symbol at a number's place
    {{"12", "", "3", "=", "15"}, false},   // an unfilled operator breaks the alternation
    {{"12", "+", "", "=", "15"}, false},   // an unfilled number
    {{"12", "+", "3", "=", ""}, false},
    {{"", "=", "3", "-", "3"}, false},     // an unfilled result fails in the result-first form too
    {{"12", "+", "+", "=", "15"}, false},
    {{"+", "12", "3", "=", "15"}, false},
    {{"12", "+", "3", "+", "15"}, false},  // no "=" before the result
    {{"3", "=", "3"}, true},
    {{"3", "="}, false},
    {{"3"}, false},
    {{}, false},
    {{"999", "*", "999", "*", "999", "*", "999", "=", "0"}, false},  // beyond int: no comparison
};

TEST(CheckEquationTokens, JudgesEachLine) {
    for (const Case& c : kCases) {
        std::string line;
        for (const std::string& t : c.texts) line += "[" + t + "]";
        EXPECT_EQ(checkEquationTokens(c.texts), c.ok) << line;
    }
}

TEST(CheckEquationTokens, SymbolsAreTheFiveSignsOnly) {
    for (const char* t : {"+", "-", "*", "/", "=", "+x"}) EXPECT_TRUE(isSymbolToken(t)) << t;
    for (const char* t : {"", "1", "(", "x"}) EXPECT_FALSE(isSymbolToken(t)) << t;
}

}  // namespace
