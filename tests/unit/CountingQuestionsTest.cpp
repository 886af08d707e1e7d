// The counting and comparing questions, built on a real play screen for many seeds: their
// numbers keep to their ranges, every question has exactly one right button and that
// button shows the answer, and the pictures land where the question says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/StringDictionary.h"
#include "questions/BigSmallNumQuestion.h"
#include "questions/CompareQuestion.h"
#include "questions/CountCubeQuestion.h"
#include "questions/CountQuestion.h"
#include "questions/EstimateQuestion.h"
#include "questions/NumberBallQuestion.h"
#include "questions/NumberTriangleQuestion.h"
#include "questions/NumberOfSweetsQuestion.h"
#include "questions/RandomBelow.h"
#include "questions/SelectQuestion.h"
#include "questions/SmallBigQuestion.h"
#include "quiz/Chapter.h"
#include "quiz/QuizScreen.h"
#include "quiz/AnswerButton.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

using test::labelOf;
using test::SeedAndBurn;
using test::seedWhere;

constexpr int kSeeds = 200;

// The question bench with what these tests read off the plate and buttons: the pictures
// whose frame names start alike, and the buttons' labels by slot.
class CountingQuestions : public test::QuestionBench {
protected:
    std::vector<const eng::Sprite*> panelPictures(const std::string& prefix) const {
        std::vector<const eng::Sprite*> out;
        for (auto& child : panel()->children())
            if (auto* s = dynamic_cast<const eng::Sprite*>(child.get()); s && s->frameName().rfind(prefix, 0) == 0)
                out.push_back(s);
        return out;
    }

    // Exactly one right button, showing `rightText` (see theRightButton). Returns the
    // buttons' labels in slot order.
    std::map<int, std::string> expectOneRightButton(int layout, const std::string& rightText) {
        AnswerButton* right = theRightButton(layout);
        EXPECT_EQ(right ? labelOf(right) : std::string("no right button"), rightText);
        std::map<int, std::string> bySlot;
        for (auto& item : question_->options) bySlot[item->optionIndex] = labelOf(item.get());
        return bySlot;
    }
};

TEST_F(CountingQuestions, EveryTextTheyReadIsInTheDictionary) {
    for (const char* key : {"question_title_count", "question_title_maxnum", "question_title_minnum",
                            "question_title_estimate", "symbol_approxi", "question_title_ballnum",
                            "question_title_sweetcount", "question_title_counttriangle", "question_title_countcube"}) {
        const std::string* text = g_findString(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
}

TEST_F(CountingQuestions, CountShowsThreeToSeventeenOfOneFruitOnDistinctCells) {
    std::set<int> answers;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<CountQuestion>(1, seed);
        answers.insert(q->answer);
        ASSERT_TRUE(q->answer >= 3 && q->answer <= 17) << q->answer;
        auto fruits = panelPictures("f");
        ASSERT_EQ(static_cast<int>(fruits.size()), q->answer) << "seed " << seed;
        std::set<std::pair<int, int>> cells;
        for (const eng::Sprite* fruit : fruits) {
            EXPECT_EQ(fruit->frameName(), fruits[0]->frameName());
            int x = static_cast<int>(fruit->position().x), y = static_cast<int>(fruit->position().y);
            EXPECT_TRUE(x >= 60 && x <= 600 && x % 60 == 0 && y >= 60 && y <= 660 && y % 60 == 0) << x << "," << y;
            cells.insert({x, y});
        }
        EXPECT_EQ(cells.size(), fruits.size()) << "two fruits in one cell, seed " << seed;
        EXPECT_FALSE(panelTexts().at(0).empty());
        expectStandardRun(q->answer);
    }
    EXPECT_EQ(answers.size(), 15u);
}

TEST_F(CountingQuestions, BigSmallNumAsksForTheLargestOrSmallestOfSixDistinctNumbers) {
    for (bool isMax : {true, false})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<BigSmallNumQuestion>(1, seed, isMax);
            ASSERT_EQ(q->numbers.size(), 6u);
            std::set<int> distinct(q->numbers.begin(), q->numbers.end());
            EXPECT_EQ(distinct.size(), 6u);
            EXPECT_TRUE(*distinct.begin() >= 0 && *distinct.rbegin() <= 99);
            EXPECT_EQ(q->answer, isMax ? *distinct.rbegin() : *distinct.begin());
            EXPECT_EQ(panelTexts(), std::vector<std::string>{g_getString(isMax ? "question_title_maxnum"
                                                                               : "question_title_minnum")});
            std::map<int, std::string> bySlot = expectOneRightButton(6, std::to_string(q->answer));
            EXPECT_EQ(bySlot.size(), 6u);
        }
}

TEST_F(CountingQuestions, CompareNeverHasEqualSidesAndItsRightButtonNamesTheLargerSide) {
    bool minuendReachedTwenty = false;
    for (int variant : {0, 1})
        for (long seed = 1; seed <= 1000; ++seed) {
            burn = static_cast<int>(seed % 16);
            auto* q = show<CompareQuestion>(1, seed, variant);
            int left = variant == 0 ? q->leftA + q->leftB : q->leftA - q->leftB;
            int right = variant == 0 ? q->rightA + q->rightB : q->rightA - q->rightB;
            ASSERT_NE(left, right) << "seed " << seed;
            EXPECT_EQ(q->answer, left > right ? 1 : 0);
            if (variant == 1) {
                EXPECT_GE(left, 0);
                EXPECT_GE(right, 0);
                minuendReachedTwenty |= q->rightA == 20;
            }
            EXPECT_LE(std::max({q->leftA, q->leftB, q->rightA, q->rightB}), 20);
            const char* sign = variant == 0 ? "+" : "-";
            char text[64];
            std::snprintf(text, sizeof text, "( %d %s %d )  ?  ( %d %s %d )", q->leftA, sign, q->leftB, q->rightA, sign,
                          q->rightB);
            EXPECT_EQ(panelTexts(), std::vector<std::string>{text});
            expectOneRightButton(2, q->answer == 1 ? ">" : "<");
        }
    EXPECT_TRUE(minuendReachedTwenty);
}

TEST_F(CountingQuestions, CompareMakesEqualSumsUnequalByRaisingTheLastOperand) {
    SeedAndBurn found = seedWhere(
        [] { return randomBelow(20) == 3 && randomBelow(20) == 5 && randomBelow(20) == 4 && randomBelow(20) == 4; });
    ASSERT_GT(found.seed, 0);
    burn = found.burn;
    auto* q = show<CompareQuestion>(1, found.seed, 0);
    EXPECT_EQ(q->leftA, 3);
    EXPECT_EQ(q->leftB, 5);
    EXPECT_EQ(q->rightA, 4);
    EXPECT_EQ(q->rightB, 5);
    EXPECT_EQ(q->answer, 0);
    expectOneRightButton(2, "<");
}

TEST_F(CountingQuestions, SmallBigHasExactlyOneCandidateBetweenTheBounds) {
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SmallBigQuestion>(1, seed, variant);
            ASSERT_EQ(q->numbers.size(), 6u);
            EXPECT_TRUE(q->answer >= 15 && q->answer <= 94);
            EXPECT_TRUE(q->lowBound >= 10 && q->lowBound < q->answer && q->highBound > q->answer &&
                        q->highBound <= 100);
            int between = 0;
            for (int n : q->numbers) {
                between += n > q->lowBound && n < q->highBound;
                EXPECT_TRUE(n >= 0 && n <= q->highBound + 9) << n;
            }
            EXPECT_EQ(between, 1);
            EXPECT_EQ(std::set<int>(q->numbers.begin(), q->numbers.end()).size(), 6u);
            char text[64];
            if (variant == 1) std::snprintf(text, sizeof text, "%d  >  ?  >  %d ", q->highBound, q->lowBound);
            else std::snprintf(text, sizeof text, "%d  <  ?  <  %d ", q->lowBound, q->highBound);
            EXPECT_EQ(panelTexts(), std::vector<std::string>{text});
            expectOneRightButton(6, std::to_string(q->answer));
        }
}

TEST_F(CountingQuestions, EstimateRoundsToTheNearestTenWithoutTies) {
    bool sawNegativeOption = false;
    for (int variant : {0, 1})
        for (long seed = 1; seed <= 1000; ++seed) {
            auto* q = show<EstimateQuestion>(1, seed, variant);
            int value = variant == 0 ? q->operandA + q->operandB : q->operandA - q->operandB;
            ASSERT_NE(value % 5, 0) << "seed " << seed;
            EXPECT_GE(value, 1);
            EXPECT_EQ(q->answer % 10, 0);
            EXPECT_LT(std::abs(q->answer - value), 5);
            expectStandardRun(q->answer, 10);
            for (auto& item : q->options) sawNegativeOption |= labelOf(item.get())[0] == '-';
            std::vector<std::string> texts = panelTexts();
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0], g_getString("question_title_estimate"));
            EXPECT_NE(texts[1].find(g_getString("symbol_approxi")), std::string::npos);
        }
    EXPECT_TRUE(sawNegativeOption);  // a difference of 1..4 rounds to 0 and its run may start at -20
}

TEST_F(CountingQuestions, EstimateTurnsEqualOperandsIntoADifferenceOfOne) {
    SeedAndBurn found = seedWhere([] { return randomBelow(50) == 7 && randomBelow(50) == 7; });
    ASSERT_GT(found.seed, 0);
    burn = found.burn;
    auto* q = show<EstimateQuestion>(1, found.seed, 1);
    EXPECT_EQ(q->operandA, 10);
    EXPECT_EQ(q->operandB, 9);
    EXPECT_EQ(q->answer, 0);
}

TEST_F(CountingQuestions, NumberBallAddsTheFiveBoxNumbersShownOnDistinctCells) {
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<NumberBallQuestion>(1, seed);
        ASSERT_EQ(q->numbers.size(), 5u);
        int sum = 0;
        for (int n : q->numbers) sum += n;
        EXPECT_EQ(q->answer, sum);
        auto boxes = panelPictures("box");
        ASSERT_EQ(boxes.size(), 5u);
        std::set<std::pair<float, float>> cells;
        for (size_t i = 0; i < boxes.size(); ++i) {
            cells.insert({boxes[i]->position().x, boxes[i]->position().y});
            EXPECT_EQ(boxes[i]->frameName(), boxes[0]->frameName());
            EXPECT_EQ(labelOf(boxes[i]), std::to_string(q->numbers[i]));
        }
        EXPECT_EQ(cells.size(), 5u);
        expectStandardRun(q->answer);
    }
}

TEST_F(CountingQuestions, NumberBallWithFiveZerosOffersNegativeNumbersAsTheyAre) {
    SeedAndBurn found = seedWhere([] {
        for (int i = 0; i < 5; ++i)
            if (randomBelow(10) != 0) return false;
        for (int i = 0; i < 5; ++i) randomBelow(100);  // the cells ...
        randomBelow(4);                                // ... and the box picture
        return randomBelow(3) == 1;                    // the run starts two below the answer
    });
    ASSERT_GT(found.seed, 0);
    burn = found.burn;
    auto* q = show<NumberBallQuestion>(1, found.seed);
    EXPECT_EQ(q->answer, 0);
    expectStandardRun(0);
    std::set<std::string> labels;
    for (auto& item : q->options) labels.insert(labelOf(item.get()));
    EXPECT_EQ(labels, (std::set<std::string>{"-2", "-1", "0", "1"}));
}

TEST_F(CountingQuestions, NumberofSweetDrawsEveryPictureWithItsCount) {
    for (int index = 0; index < 20; ++index) {
        auto* q = show<NumberOfSweetsQuestion>(2, index + 1, index);
        ASSERT_EQ(q->pattern.size(), 100u);
        auto sweets = panelPictures("t3.png");
        EXPECT_EQ(static_cast<int>(std::count(q->pattern.begin(), q->pattern.end(), '1')), q->answer);
        EXPECT_EQ(static_cast<int>(sweets.size()), q->answer) << "picture " << index;
        for (const eng::Sprite* sweet : sweets) EXPECT_FLOAT_EQ(sweet->scale(), 0.7f);
        expectStandardRun(q->answer);
        if (index == 0) {
            // an upright pyramid: five in row 5, three in row 6, one in row 7
            std::set<std::pair<int, int>> at;
            for (const eng::Sprite* s : sweets) at.insert({int(s->position().x), int(s->position().y)});
            std::set<std::pair<int, int>> pyramid = {{180, 436}, {240, 436}, {300, 436}, {360, 436}, {420, 436},
                                                     {240, 496}, {300, 496}, {360, 496}, {300, 556}};
            EXPECT_EQ(at, pyramid);
        }
        if (index == 8) {
            bool bottomRow = std::any_of(sweets.begin(), sweets.end(),
                                         [](const eng::Sprite* s) { return s->position().y == 136; });
            EXPECT_TRUE(bottomRow);
        }
    }
}

TEST_F(CountingQuestions, PictureIndicesOutsideTheTablesChangeNothing) {
    for (int index : {-1, 20}) {
        NumberOfSweetsQuestion q(nullptr, index);
        q.createData();
        EXPECT_EQ(q.answer, 0);
        EXPECT_TRUE(q.pattern.empty());
    }
    for (int index : {-1, 12}) {
        NumberTriangleQuestion q(nullptr, index);
        q.createData();
        EXPECT_EQ(q.answer, 0);
    }
    for (int number : {0, 13}) {
        CountCubeQuestion q(nullptr, number);
        q.createData();
        EXPECT_EQ(q.answer, 0);
    }
}

TEST_F(CountingQuestions, TriangleQuestionsShowTheirFigureAndCount) {
    for (int index = 0; index < kTriangleFigureCount; ++index) {
        auto* q = show<NumberTriangleQuestion>(2, index + 1, index);
        EXPECT_EQ(q->answer, kTrianglesInFigure[index]);
        ASSERT_EQ(panelPictures("triangle").size(), 1u);
        EXPECT_EQ(panelPictures("triangle")[0]->frameName(), "triangle" + std::to_string(index) + ".png");
        EXPECT_EQ(panelTexts(), std::vector<std::string>{g_getString("question_title_counttriangle")});
        expectStandardRun(q->answer);
    }
}

TEST_F(CountingQuestions, CubeQuestionsShowTheirStackAndCount) {
    for (int number = 1; number <= kCubeStackCount; ++number) {
        auto* q = show<CountCubeQuestion>(1, number, number);
        EXPECT_EQ(q->answer, kCubesInStack[number - 1]);
        ASSERT_EQ(panelPictures("cube").size(), 1u);
        EXPECT_EQ(panelPictures("cube")[0]->frameName(), "cube" + std::to_string(number) + ".png");
        EXPECT_EQ(panelTexts(), std::vector<std::string>{g_getString("question_title_countcube")});
        expectStandardRun(q->answer);
    }
}

TEST_F(CountingQuestions, SelectsRightButtonIsTheLetterUnderTheOddPicture) {
    for (int set = 1; set <= 10; ++set)
        for (long seed = 1; seed <= 20; ++seed) {
            auto* q = show<SelectQuestion>(1, seed * 10 + set, set);
            ASSERT_EQ(q->order.size(), 4u);
            EXPECT_EQ(std::set<int>(q->order.begin(), q->order.end()), (std::set<int>{0, 1, 2, 3}));
            auto pictures = panelPictures(std::to_string(set) + "_");
            ASSERT_EQ(pictures.size(), 4u);
            std::string oddLetter;
            for (int i = 0; i < 4; ++i) {
                std::string letter(1, char('A' + i));
                EXPECT_EQ(labelOf(pictures[i]), letter);
                if (pictures[i]->frameName() == std::to_string(set) + "_1.png") oddLetter = letter;
            }
            std::map<int, std::string> bySlot = expectOneRightButton(4, oddLetter);
            for (auto& [slot, text] : bySlot) EXPECT_EQ(text, std::string(1, char('A' + slot)));
        }
}

}  // namespace
