// The multiplication and division questions, built on a real play screen of grade 2 for
// many seeds: their numbers keep to their ranges and their sums come out right, the
// divisions are exact, exactly one button is right and it shows the answer, and the
// plate shows the signs "×" and "÷".
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/StringDictionary.h"
#include "crossword/Calculate.h"
#include "questions/AddSubMulDivQuestion.h"
#include "questions/CompareMultDivQuestion.h"
#include "questions/GraphMultDivQuestion.h"
#include "questions/RemainderQuestion.h"
#include "questions/MulDivQuestion.h"
#include "questions/TwoEquationMulDivQuestion.h"
#include "questions/WhichIsMultQuestion.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

constexpr int kSeeds = 300;
const std::string kTimes = "\u00d7";
const std::string kDivide = "\u00f7";

std::string number(int value) { return std::to_string(value); }

class MulDivQuestions : public test::QuestionBench {
protected:
    // Builds the question for `seed`, after a few draws that differ from seed to seed (the
    // first draws after srand48 share their low bits, so small ranges need them).
    template <class Q, class... Args>
    Q* build(long seed, Args... args) {
        burn = static_cast<int>(seed % 13);
        return show<Q>(2, seed, args...);
    }

    // The four numbers on the buttons, smallest first.
    std::vector<int> sortedOptions() const {
        std::vector<int> values = optionNumbers();
        std::sort(values.begin(), values.end());
        return values;
    }
};

TEST_F(MulDivQuestions, TheSignsAndWordsTheyReadAreInTheDictionary) {
    EXPECT_EQ(g_getString("question_title_mul"), kTimes);
    EXPECT_EQ(g_getString("question_title_div"), kDivide);
    for (const char* key : {"question_title_divtxt", "question_title_multxt"}) {
        const std::string* text = g_findString(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
}

TEST_F(MulDivQuestions, MuldivSolvesProductsAndExactQuotientsWithOptionsTenApart) {
    std::set<int> quotients;
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = build<MulDivQuestion>(seed, variant);
            EXPECT_TRUE(q->operandB >= 2 && q->operandB <= 9) << q->operandB;
            if (variant == 0) {
                EXPECT_TRUE(q->operandA >= 10 && q->operandA <= 49) << q->operandA;
                EXPECT_EQ(q->answer, q->operandA * q->operandB);
            } else {
                EXPECT_TRUE(q->answer >= 10 && q->answer <= 49) << q->answer;
                EXPECT_EQ(q->operandA, q->answer * q->operandB) << "the division is exact";
                EXPECT_LE(q->operandA, 441);
                quotients.insert(q->answer);
            }
            EXPECT_EQ(panelTexts(), std::vector<std::string>{number(q->operandA) + " " + (variant ? kDivide : kTimes) +
                                                             " " + number(q->operandB) + " = ?"});
            expectStandardRun(q->answer, 10);
        }
    EXPECT_EQ(quotients.size(), 40u);
}

TEST_F(MulDivQuestions, ModAsksForTheRemainderAsOneOfTheTwoSmallestOptions) {
    int zeroRemainders = 0;
    std::set<int> positions;  // where the answer stands among the sorted options
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = build<RemainderQuestion>(seed);
        EXPECT_TRUE(q->operandA >= 10 && q->operandA <= 108) << q->operandA;
        EXPECT_TRUE(q->operandB >= 2 && q->operandB <= 9) << q->operandB;
        EXPECT_EQ(q->answer, q->operandA % q->operandB);
        EXPECT_EQ(panelTexts(), std::vector<std::string>{number(q->operandA) + " " + kDivide + " " +
                                                         number(q->operandB) + " " +
                                                         g_getString("question_title_divtxt") + " ?"});
        EXPECT_EQ(rightNumber(), q->answer);
        std::vector<int> values = sortedOptions();
        for (int i = 1; i < 4; ++i) EXPECT_EQ(values[i] - values[i - 1], 1);
        int position = static_cast<int>(std::find(values.begin(), values.end(), q->answer) - values.begin());
        EXPECT_LE(position, 1) << "never the largest or the second largest";
        positions.insert(position);
        if (q->answer == 0 && position == 1) {
            EXPECT_EQ(values[0], -1) << "a remainder of 0 may be offered next to -1";
            ++zeroRemainders;
        }
    }
    EXPECT_EQ(positions, (std::set<int>{0, 1}));
    EXPECT_GT(zeroRemainders, 0);
}

TEST_F(MulDivQuestions, CompareMultDivNeverShowsTwoEqualSides) {
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = build<CompareMultDivQuestion>(seed, variant);
            int left = 0, right = 0;
            if (variant == 0) {
                EXPECT_TRUE(q->leftA >= 1 && q->leftA <= 20 && q->leftB >= 1 && q->leftB <= 10);
                EXPECT_TRUE(q->rightA >= 1 && q->rightA <= 10 && q->rightB >= 1 && q->rightB <= 21);
                left = q->leftA * q->leftB;
                right = q->rightA * q->rightB;
            } else {
                EXPECT_TRUE(q->leftB >= 1 && q->leftB <= 10 && q->rightB >= 1 && q->rightB <= 10);
                ASSERT_EQ(q->leftA % q->leftB, 0);
                ASSERT_EQ(q->rightA % q->rightB, 0);
                left = q->leftA / q->leftB;
                right = q->rightA / q->rightB;
                EXPECT_TRUE(left >= 1 && left <= 10 && right >= 1 && right <= 11);
            }
            EXPECT_NE(left, right);
            EXPECT_EQ(q->answer, left > right ? 1 : 0);
            const std::string& sign = variant ? kDivide : kTimes;
            EXPECT_EQ(panelTexts(), std::vector<std::string>{"( " + number(q->leftA) + " " + sign + " " +
                                                             number(q->leftB) + " )  ?  ( " + number(q->rightA) +
                                                             " " + sign + " " + number(q->rightB) + " )"});
            AnswerButton* rightButton = theRightButton(2);
            ASSERT_NE(rightButton, nullptr);
            EXPECT_EQ(test::labelOf(rightButton), left > right ? ">" : "<");
        }
}

// The ties: the draws are replayed here to find the questions whose sides were drawn
// equal, and each must have been broken on its right side.
TEST_F(MulDivQuestions, CompareMultDivBreaksATieOnItsRightSide) {
    int productTies = 0, quotientTies = 0;
    for (long seed = 1; seed <= 3000; ++seed) {
        burn = static_cast<int>(seed % 13);
        srand48(seed);
        for (int i = 0; i < burn; ++i) lrand48();
        long d[4];
        for (long& draw : d) draw = lrand48();
        int leftA = 1 + d[0] % 20, leftB = 1 + d[1] % 10, rightA = 1 + d[2] % 10, rightB = 1 + d[3] % 20;
        if (leftA * leftB == rightA * rightB) {
            auto* q = show<CompareMultDivQuestion>(2, seed, 0);
            EXPECT_EQ(q->rightB, rightB + 1);
            EXPECT_EQ(q->rightA, rightA);
            EXPECT_EQ(q->answer, 0);
            ++productTies;
        }
        int divisorRight = 1 + d[2] % 10;
        if (d[1] % 10 == d[3] % 10) {
            auto* q = show<CompareMultDivQuestion>(2, seed, 1);
            EXPECT_EQ(q->rightB, divisorRight);
            EXPECT_EQ(q->rightA / q->rightB, 1 + d[3] % 10 + 1) << "the right quotient is raised by one";
            EXPECT_EQ(q->answer, 0);
            ++quotientTies;
        }
    }
    EXPECT_GT(productTies, 10);
    EXPECT_GT(quotientTies, 10);
}

TEST_F(MulDivQuestions, GraphMultDivHidesOneNumberOfItsDiagram) {
    int largestDividend = 0;
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = build<GraphMultDivQuestion>(seed, variant);
            EXPECT_TRUE(q->topRight >= 2 && q->topRight <= 9) << q->topRight;
            if (variant == 0) {
                EXPECT_TRUE(q->topLeft >= 10 && q->topLeft <= 49);
                EXPECT_EQ(q->bottom, q->topLeft * q->topRight);
            } else {
                EXPECT_TRUE(q->bottom >= 10 && q->bottom <= 49);
                EXPECT_EQ(q->topLeft, q->topRight * q->bottom) << "the division is exact";
                if (q->hiddenIndex == 0) largestDividend = std::max(largestDividend, q->topLeft);
            }
            ASSERT_EQ(test::framesOn(panel()), std::vector<std::string>{"graphaddsub.png"});
            int values[3] = {q->topLeft, q->topRight, q->bottom};
            std::vector<std::string> expected = {variant ? kDivide : kTimes};
            for (int i = 0; i < 3; ++i) expected.push_back(i == q->hiddenIndex ? "?" : number(values[i]));
            EXPECT_EQ(test::textsUnder(panel()), expected);
            expectStandardRun(values[q->hiddenIndex]);
        }
    EXPECT_GT(largestDividend, 300) << "variant 1 may ask for a dividend of several hundred";
}

TEST_F(MulDivQuestions, WhichIsMultOffersExactlyOneMultiple) {
    bool duplicateSeen = false;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = build<WhichIsMultQuestion>(seed);
        EXPECT_TRUE(q->factor >= 10 && q->factor <= 19) << q->factor;
        EXPECT_TRUE(q->base >= 3 && q->base <= 9) << q->base;
        EXPECT_EQ(q->answer, q->factor * q->base);
        EXPECT_EQ(panelTexts(), std::vector<std::string>{number(q->base) + " " + g_getString("question_title_multxt")});
        EXPECT_EQ(rightNumber(), q->answer);
        std::vector<int> values = sortedOptions();
        EXPECT_EQ(std::count_if(values.begin(), values.end(), [&](int v) { return v % q->base == 0; }), 1);
        EXPECT_EQ(std::count(values.begin(), values.end(), q->answer), 1);
        EXPECT_TRUE(values[0] >= q->answer - 2 && values[3] <= q->answer + q->base - 1);
        // Above the answer the run ends one short of the next multiple, which for 3 is
        // the number before it: two buttons then show the same wrong number.
        if (std::adjacent_find(values.begin(), values.end()) != values.end()) {
            EXPECT_EQ(q->base, 3);
            EXPECT_EQ(values, (std::vector<int>{q->answer, q->answer + 1, q->answer + 2, q->answer + 2}));
            duplicateSeen = true;
        }
    }
    EXPECT_TRUE(duplicateSeen);
}

TEST_F(MulDivQuestions, TwoEquationMulDivNeverShowsTheSharedFactor) {
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = build<TwoEquationMulDivQuestion>(seed);
        for (int factor : {q->rowFactor, q->columnFactor, q->sharedFactor}) EXPECT_TRUE(factor >= 1 && factor <= 9);
        EXPECT_EQ(q->rowProduct, q->rowFactor * q->sharedFactor);
        EXPECT_EQ(q->columnProduct, q->columnFactor * q->sharedFactor);
        std::vector<std::string> shown;
        int emptyBoxes = 0;
        for (auto& child : panel()->children()) {
            auto* box = dynamic_cast<eng::Sprite*>(child.get());
            if (!box) continue;
            std::string text = test::labelOf(box);
            if (text.empty()) {
                ++emptyBoxes;
                EXPECT_EQ(box->position(), eng::Vec2(370, panel()->contentSize().height / 2));
            }
            shown.push_back(text);
        }
        EXPECT_EQ(emptyBoxes, 1) << "the shared factor is an empty box";
        EXPECT_EQ(panelTexts(), (std::vector<std::string>{kTimes, "=", kTimes, "="}));
        // In drawing order: row factor, empty box, row product, column factor, column product.
        int hiddenAt[4] = {0, 4, 2, 3};
        const int values[5] = {q->rowFactor, 0, q->rowProduct, q->columnFactor, q->columnProduct};
        ASSERT_EQ(shown.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            if (i == 1) continue;
            EXPECT_EQ(shown[i], i == hiddenAt[q->hiddenIndex] ? "?" : number(values[i])) << i;
        }
        EXPECT_EQ(q->hiddenNumber(), values[hiddenAt[q->hiddenIndex]]);
        if (q->hiddenIndex == 1) EXPECT_EQ(q->hiddenNumber(), q->columnFactor * (q->rowProduct / q->rowFactor));
        expectStandardRun(q->hiddenNumber());
    }
}

// "*" and "/" written as the signs the child sees.
std::string shownExpression(const AddSubMulDivQuestion& q) {
    std::string text = number(q.numbers[0]);
    for (int i = 0; i < 4; ++i) {
        char op = q.operators[i];
        text += " " + (op == '*' ? kTimes : op == '/' ? kDivide : std::string(1, op)) + " " + number(q.numbers[i + 1]);
    }
    return text;
}

TEST_F(MulDivQuestions, AddSubMulDivWorksOutItsLineWithProductsAndQuotientsFirst) {
    const std::vector<std::string> templates = {"+-*/", "+*-/", "/-*+", "-*/+", "*+/-"};
    std::set<std::string> seen;
    bool negativeShown = false;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = build<AddSubMulDivQuestion>(seed);
        auto t = std::find(templates.begin(), templates.end(), q->operators) - templates.begin();
        ASSERT_LT(t, 5) << q->operators;
        seen.insert(q->operators);
        size_t slash = q->operators.find('/');
        EXPECT_EQ(q->numbers[slash] % q->numbers[slash + 1], 0) << "the division is exact";
        EXPECT_TRUE(q->numbers[slash + 1] >= 1 && q->numbers[slash + 1] <= 5);
        EXPECT_TRUE(q->numbers[slash] / q->numbers[slash + 1] >= 1 && q->numbers[slash] / q->numbers[slash + 1] <= 4);
        std::string plain;
        for (int i = 0; i < 5; ++i) plain += number(q->numbers[i]) + (i < 4 ? std::string(1, q->operators[i]) : "=");
        double value = 0;
        ASSERT_TRUE(calculate(plain.c_str(), value)) << plain;
        EXPECT_EQ(q->answer, static_cast<int>(value)) << plain;
        if (t == 2) EXPECT_TRUE(q->answer >= -79 && q->answer <= 5) << plain;
        if (t == 1 || t == 4) EXPECT_GE(q->answer, 0) << plain;
        EXPECT_EQ(panelTexts(), std::vector<std::string>{shownExpression(*q)});
        expectStandardRun(q->answer);
        for (int option : optionNumbers())
            if (option < 0) negativeShown = true;
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(negativeShown) << "negative answers and options are shown with their minus sign";
}

}  // namespace
