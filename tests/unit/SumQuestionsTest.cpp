// The addition and subtraction questions, built on a real play screen for many seeds:
// their numbers keep to their ranges and sums, exactly one button is right and it shows
// the answer, and every line stays on the plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "questions/AddSubQuestion.h"
#include "questions/BlockAddSubQuestion.h"
#include "questions/EquationQuestion.h"
#include "questions/EquationYesNoQuestion.h"
#include "questions/FruitAlgebraQuestion.h"
#include "questions/FruitEquationQuestion.h"
#include "questions/GraphAddSubQuestion.h"
#include "questions/LongAddSubQuestion.h"
#include "questions/TwoEquationQuestion.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

constexpr int kSeeds = 300;

class SumQuestions : public test::QuestionBench {
protected:
    // The frame on the right button of a two-button question.
    std::string rightPicture() {
        AnswerButton* right = theRightButton(2);
        std::vector<std::string> frames = right ? test::framesOn(right) : std::vector<std::string>{};
        return frames.size() == 1 ? frames[0] : "";
    }

    // No text the question put on the plate runs over its edges.
    void expectLinesOnPlate() {
        eng::Node* plate = panel();
        ASSERT_NE(plate, nullptr);
        for (auto& child : plate->children()) {
            auto* label = dynamic_cast<eng::Label*>(child.get());
            if (!label) continue;
            eng::Rect box = label->boundingBox();
            EXPECT_GE(box.minX(), 0) << label->string();
            EXPECT_LE(box.maxX(), plate->contentSize().width - 18) << label->string();
        }
    }
};

TEST_F(SumQuestions, AddSubKeepsToItsRangesAndOffersTheAnswer) {
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<AddSubQuestion>(1, seed, variant);
            EXPECT_TRUE(q->operandA >= 2 && q->operandA <= 51 && q->operandB >= 2 && q->operandB <= 51);
            if (variant == 0) EXPECT_EQ(q->answer, q->operandA + q->operandB);
            else EXPECT_EQ(q->answer, q->operandA - q->operandB);
            EXPECT_GE(q->answer, 0);
            EXPECT_EQ(panelTexts()[0], std::to_string(q->operandA) + (variant ? " - " : " + ") +
                                           std::to_string(q->operandB) + " = ?");
            expectStandardRun(q->answer);
        }
}

// The listed texts, character for character, and their values worked out here.
int evaluate(const std::string& text) {
    int total = 0, sign = 1;
    for (size_t i = 0; i < text.size();) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            size_t end = i;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            total += sign * std::stoi(text.substr(i, end - i));
            i = end;
        } else {
            if (text[i] == '+') sign = 1;
            if (text[i] == '-') sign = -1;
            ++i;
        }
    }
    return total;
}

TEST_F(SumQuestions, LongSumsShowTheirTextsAsListedWithTheRightAnswers) {
    const char* listed[20] = {"19 + 27 + 31 + 13", "100 - 81 - 19", "99 - 98 + 97 - 96",
                              "2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11", "35 - 24 + 26", "26 - 24 + 18 -14",
                              "100 - 20 + 16 + 20 - 16 + 20", "31 + 32 + 33 + 34", "15 - 16 + 17 - 18 + 19 - 20 + 21",
                              "2 + 4 + 6 + 10 + 12 + 14", "1 + 2 + 3 + 4 + 5 + 6 +...+ 100", "1 + 2 + 3 + 4 +...+ 10",
                              "25 + 18 - 15 + 2", "21 - 25 + 29 - 5", "17 + 15 - 14 + 3 -1", "13 -66 + 87 + 46",
                              "19 + 29 + 39 + 9 + 4", "1 + 3 + 5 + 7 + 9 + 11", "54 - 50 + 44 - 40 + 34 - 30",
                              "2 + 20 + 200 + 2000 + 20000 + 200000 + 2"};
    for (int index = 0; index < 20; ++index) {
        auto* q = show<LongAddSubQuestion>(1, index + 1, index);
        EXPECT_EQ(q->expression, listed[index]);
        EXPECT_EQ(panelTexts()[0], std::string(listed[index]) + " = ?");
        std::string text = listed[index];
        int expected = index == 10 ? 5050 : index == 11 ? 55 : evaluate(text);
        EXPECT_EQ(q->answer, expected) << text;
        expectStandardRun(expected);
    }
    // The longest text is wider than its box and wraps onto more lines inside it.
    auto* q = show<LongAddSubQuestion>(1, 7, 19);
    std::string text = q->expression + " = ?";
    EXPECT_GT(eng::Label::create(text, "Arial", 45)->contentSize().width, 600);
    float wrapped = eng::Label::create(text, "Arial", 45, eng::Size(600, 0))->contentSize().height;
    EXPECT_GT(wrapped, 1.5f * 45);
    EXPECT_LE(wrapped, 200);
    auto* shown = dynamic_cast<eng::Label*>(panel()->children()[0].get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->contentSize(), eng::Size(600, 200));
}

BlockGrid gridOn(const eng::Node* node, size_t from = 0) {
    std::vector<std::string> frames = test::framesOn(node);
    BlockGrid grid{};
    for (size_t i = 0; i < 9 && from + i < frames.size(); ++i) grid[i] = frames[from + i] == "block_1.png" ? 1 : 0;
    return grid;
}

int blocks(const BlockGrid& grid) { return static_cast<int>(std::count(grid.begin(), grid.end(), 1)); }

TEST_F(SumQuestions, BlockWrongGridsKeepTheBlockCountAndDifferFromTheRightOne) {
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<BlockAddSubQuestion>(1, seed, variant);
            EXPECT_EQ(blocks(q->gridA), 3);
            EXPECT_EQ(blocks(q->gridB), 3);
            for (int i = 0; i < 9; ++i) {
                EXPECT_FALSE(q->gridA[i] && q->gridB[i]) << "the two patterns share no cell";
                EXPECT_EQ(q->gridAB[i], q->gridA[i] | q->gridB[i]);
            }
            EXPECT_EQ(q->gridAB[8], 0) << "the last cell is always empty";
            // the plate shows A + B, or A + B - B
            EXPECT_EQ(gridOn(panel(), 0), variant ? q->gridAB : q->gridA);
            EXPECT_EQ(gridOn(panel(), 9), q->gridB);
            EXPECT_EQ(panelTexts(), std::vector<std::string>{variant ? "-" : "+"});

            const BlockGrid& right = variant ? q->gridA : q->gridAB;
            AnswerButton* rightButton = theRightButton(3);
            ASSERT_NE(rightButton, nullptr);
            EXPECT_EQ(gridOn(rightButton), right);
            std::vector<BlockGrid> wrongs;
            for (auto& item : q->options)
                if (item.get() != rightButton) wrongs.push_back(gridOn(item.get()));
            ASSERT_EQ(wrongs.size(), 2u);
            for (const BlockGrid& wrong : wrongs) {
                EXPECT_EQ(blocks(wrong), blocks(right));
                EXPECT_NE(wrong, right);
            }
            if (variant == 1) EXPECT_NE(wrongs[0], wrongs[1]) << "taking away offers two different wrong grids";
        }
}

TEST_F(SumQuestions, DiagramsHideOneNumberAndAskForIt) {
    for (int variant : {0, 1, 2})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<GraphAddSubQuestion>(1, seed, variant);
            EXPECT_TRUE(q->operandA >= 2 && q->operandA <= 21 && q->operandB >= 2 && q->operandB <= 21);
            std::vector<std::string> texts = test::textsUnder(panel());
            if (variant == 2) {
                EXPECT_EQ(q->total, q->operandA + 2 * q->operandB + q->operandC);
                EXPECT_EQ(texts, (std::vector<std::string>{std::to_string(q->operandA), std::to_string(q->operandB),
                                                           std::to_string(q->operandC)}));
                EXPECT_EQ(rightNumber(), q->total);
                continue;
            }
            EXPECT_EQ(q->total, variant == 0 ? q->operandA + q->operandB : q->operandA - q->operandB);
            EXPECT_GE(q->total, 0);
            int values[3] = {q->operandA, q->operandB, q->total};
            ASSERT_EQ(texts.size(), 4u);
            EXPECT_EQ(texts[0], variant ? "-" : "+");
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(texts[i + 1], i == q->hiddenIndex ? "?" : std::to_string(values[i]));
            expectStandardRun(values[q->hiddenIndex]);
        }
}

TEST_F(SumQuestions, EquationsAreTrueExactlyWhenBothSidesAgree) {
    int trueSeen = 0, falseSeen = 0;
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<EquationQuestion>(1, seed, variant);
            int left = variant ? q->leftA - q->leftB : q->leftA + q->leftB;
            int right = variant ? q->rightA - q->rightB : q->rightA + q->rightB;
            EXPECT_EQ(q->isTrue, left == right);
            EXPECT_TRUE(right - left >= 0 && right - left <= 4) << "the right side is off by 0 to 4";
            EXPECT_GE(q->rightA, 0);
            EXPECT_GE(left, 0);
            EXPECT_EQ(rightPicture(), q->isTrue ? "true.png" : "false.png");
            expectLinesOnPlate();
            (q->isTrue ? trueSeen : falseSeen)++;
        }
    EXPECT_GT(trueSeen, 0);
    EXPECT_GT(falseSeen, 0);
}

TEST_F(SumQuestions, ProductEqualsQuotientOnlyWhenTheyAgree) {
    int trueSeen = 0, falseSeen = 0;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<EquationYesNoQuestion>(2, seed);
        EXPECT_TRUE(q->divisor >= 3 && q->divisor <= 9);
        EXPECT_EQ(q->dividend % q->divisor, 0);
        EXPECT_EQ(q->isTrue, q->factorA * q->factorB == q->dividend / q->divisor);
        EXPECT_EQ(rightPicture(), q->isTrue ? "true.png" : "false.png");
        EXPECT_EQ(panelTexts()[0], "( " + std::to_string(q->factorA) + " " + g_getString("question_title_mul") + " " +
                                       std::to_string(q->factorB) + " )  =  ( " + std::to_string(q->dividend) + " " +
                                       g_getString("question_title_div") + " " + std::to_string(q->divisor) + " )");
        expectLinesOnPlate();
        (q->isTrue ? trueSeen : falseSeen)++;
    }
    EXPECT_GT(trueSeen, 0);
    EXPECT_GT(falseSeen, 0);
}

TEST_F(SumQuestions, CrossedSumsNeverShowTheSharedTerm) {
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<TwoEquationQuestion>(1, seed);
        EXPECT_EQ(q->rowSum, q->rowFirst + q->shared);
        EXPECT_EQ(q->columnSum, q->columnFirst + q->shared);
        int shownBoxes = 0, questionMarks = 0, plainBoxes = 0;
        for (auto& child : panel()->children()) {
            auto* box = dynamic_cast<eng::Sprite*>(child.get());
            if (!box) continue;
            std::string text = test::labelOf(box);
            if (text.empty()) {
                ++plainBoxes;
                EXPECT_EQ(box->position(), eng::Vec2(370, panel()->contentSize().height / 2));
            } else if (text == "?") {
                ++questionMarks;
            } else {
                int value = std::stoi(text);
                EXPECT_TRUE(value >= 1 && value <= 18) << value;
                ++shownBoxes;
            }
        }
        EXPECT_EQ(plainBoxes, 1) << "the shared term is an empty box";
        EXPECT_EQ(questionMarks, 1);
        EXPECT_EQ(shownBoxes, 3);
        expectStandardRun(q->hiddenNumber());
    }
}

TEST_F(SumQuestions, FruitAlgebraAsksForTheSecondFruit) {
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<FruitAlgebraQuestion>(1, seed);
        EXPECT_TRUE(q->valueB >= 1 && q->valueB <= 9);
        EXPECT_EQ(q->doubleA, 2 * q->valueA);
        EXPECT_EQ(q->sumAB, q->valueA + q->valueB);
        std::vector<std::string> fruits = test::framesOn(panel());
        ASSERT_EQ(fruits.size(), 5u);
        std::sort(fruits.begin(), fruits.end());
        EXPECT_EQ(std::unique(fruits.begin(), fruits.end()) - fruits.begin(), 2) << "two different fruits";
        expectStandardRun(q->valueB);
    }
}

TEST_F(SumQuestions, FruitComparisonPointsToTheFruitWorthMore) {
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<FruitEquationQuestion>(1, seed);
        EXPECT_NE(q->leftNumber, q->rightNumber);
        // A + l = B + r and l + A = r + B give A - B = r - l; the two differences give l - r.
        int aMinusB = q->form < 2 ? q->rightNumber - q->leftNumber : q->leftNumber - q->rightNumber;
        EXPECT_EQ(q->answer, aMinusB > 0 ? 1 : 0);
        AnswerButton* right = theRightButton(2);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(test::labelOf(right), aMinusB > 0 ? ">" : "<");
        EXPECT_EQ(test::framesOn(panel()).size(), 4u) << "two fruits in the equation, two below it";
    }
}

}  // namespace
