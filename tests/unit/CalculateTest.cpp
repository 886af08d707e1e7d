#include <gtest/gtest.h>

#include <string>

#include "crossword/Calculate.h"

namespace {

struct Case {
    const char* expression;
    bool ok;
    double value;  // when ok
};

// The evaluator's examples, then input outside its grammar, which must fail cleanly.
const Case kCases[] = {
    {"3+4=", true, 7},
    {"2+3*4=", true, 14},
    {"(2+3)*4=", true, 20},
    {"8-3-2=", true, 3},
    {"12/3*2=", true, 8},
    {"7/2=", true, 3.5},
    {"1.25+0.75=", true, 2},
    {".5*4=", true, 2},
    {"3+4=99", true, 7},
    {"15=", true, 15},
    {"((1+2))*(3)=", true, 9},
    {"2*(3+4)-1=", true, 13},
    {"5/0=", false, 0},
    {"5/(3-3)=", false, 0},
    {"", false, 0},
    {"=", false, 0},
    {"+-*/=", false, 0},
    {"3+4", false, 0},
    {"3+4)", false, 0},
    {"-3+4=", false, 0},
    {"3+=", false, 0},
    {"3++4=", false, 0},
    {"3 +4=", false, 0},
    {"3+x=", false, 0},
    {"(3+4=", false, 0},
    {"3+4)=", false, 0},
    {"()=", false, 0},
    {"(3)4=", false, 0},
    {"3(4)=", false, 0},
    {"(3)4+=", false, 0},
    {")=", false, 0},
    {"(((((((((", false, 0},
};

class CalculateCase : public ::testing::TestWithParam<Case> {};

TEST_P(CalculateCase, GivesTheValueOrFailsLeavingTheResult) {
    const Case& c = GetParam();
    double result = -12345;
    EXPECT_EQ(calculate(c.expression, result), c.ok) << c.expression;
    if (c.ok)
        EXPECT_DOUBLE_EQ(result, c.value) << c.expression;
    else
        EXPECT_EQ(result, -12345) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(Expressions, CalculateCase, ::testing::ValuesIn(kCases));

TEST(Calculate, StopsAtTheEndOfATextWithoutEquals) {
    // Only the bytes of the text are readable: a read past its NUL would be caught by
    // AddressSanitizer in the sanitizer build.
    for (const char* text : {"1", "12", "1.", "(", "1+", "1+(2"}) {
        std::string exact(text);
        double result = 0;
        EXPECT_FALSE(calculate(exact.c_str(), result)) << text;
    }
}

TEST(Calculate, DeepBracketsAndLongSumsStayCorrect) {
    std::string deep = std::string(500, '(') + "1" + std::string(500, ')') + "+1=";
    double result = 0;
    ASSERT_TRUE(calculate(deep.c_str(), result));
    EXPECT_EQ(result, 2);
    std::string sum = "1";
    for (int i = 0; i < 999; ++i) sum += "+1";
    ASSERT_TRUE(calculate((sum + "=").c_str(), result));
    EXPECT_EQ(result, 1000);
}

TEST(Calculate, TableLookupAndArithmeticStep) {
    EXPECT_EQ(Precede('*', '+'), '<');  // incoming * binds tighter than + on the stack
    EXPECT_EQ(Precede('+', '*'), '>');
    EXPECT_EQ(Precede('-', '-'), '>');  // left to right
    EXPECT_EQ(Precede(')', '('), '=');
    EXPECT_EQ(Precede('=', '='), '=');
    EXPECT_EQ(Precede('=', '('), ' ');
    EXPECT_EQ(Precede('(', ')'), ' ');
    EXPECT_EQ(Precede('x', '+'), ' ');
    EXPECT_EQ(Precede('+', 'x'), ' ');

    double out = 99;
    EXPECT_TRUE(Calcu_temp(6, '-', 8, out));
    EXPECT_EQ(out, -2);
    EXPECT_TRUE(Calcu_temp(6, '?', 4, out));  // anything else divides
    EXPECT_EQ(out, 1.5);
    out = 99;
    EXPECT_FALSE(Calcu_temp(6, '/', 1e-9, out));
    EXPECT_EQ(out, 99);

    for (char c : std::string("+-*/()=")) EXPECT_TRUE(IsOper(c)) << c;
    for (char c : std::string("0.x \0", 5)) EXPECT_FALSE(IsOper(c)) << int(c);
    EXPECT_TRUE(Check("anything"));
}

}  // namespace
