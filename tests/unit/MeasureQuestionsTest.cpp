// The measurement and space questions, built on a real grade 2 play screen for many seeds:
// their numbers keep to their ranges, the figures carry the measures, every question has
// exactly one right button and that button shows the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/StringDictionary.h"
#include "questions/AreaQuestion.h"
#include "questions/LongLineQuestion.h"
#include "questions/PerimeterQuestion.h"
#include "questions/ThreeViewQuestion.h"
#include "questions/WhoWeightQuestion.h"
#include "quiz/AnswerButton.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

using test::framesOn;
using test::labelOf;
using test::textsUnder;

constexpr int kSeeds = 200;

class MeasureQuestions : public test::QuestionBench {
protected:
    // The pictures right on the plate, in child order.
    std::vector<const eng::Sprite*> panelPictures() const {
        std::vector<const eng::Sprite*> out;
        for (auto& child : panel()->children())
            if (auto* s = dynamic_cast<const eng::Sprite*>(child.get())) out.push_back(s);
        return out;
    }
    // The one figure of a perimeter or area question, at the plate's centre.
    const eng::Sprite* figure() const {
        auto pictures = panelPictures();
        EXPECT_EQ(pictures.size(), 1u);
        if (pictures.empty()) return nullptr;
        eng::Size plate = panel()->contentSize();
        EXPECT_EQ(pictures[0]->position(), eng::Vec2(plate.width / 2, plate.height / 2));
        return pictures[0];
    }
    // Every button's label ends with the pi sign exactly when the figure is a circle.
    void expectPiOnCircles(int variant) {
        std::string pi = g_getString("question_title_pai");
        ASSERT_FALSE(pi.empty());
        for (auto& item : question_->options) {
            std::string label = labelOf(item.get());
            bool endsWithPi = label.size() > pi.size() && label.compare(label.size() - pi.size(), pi.size(), pi) == 0;
            EXPECT_EQ(endsWithPi, variant == 3) << label;
        }
    }
};

TEST_F(MeasureQuestions, EveryTextTheyReadIsInTheDictionary) {
    for (const char* key : {"question_title_zhouchang", "question_title_area", "question_title_pai",
                            "question_title_whoweight", "question_title_threeview", "question_title_view1",
                            "question_title_view2", "question_title_view3"}) {
        const std::string* text = g_findString(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
    // The view pictures are drawn as front (1), from the left (2) and from above (3).
    EXPECT_EQ(g_getString("question_title_view1"), "Front");
    EXPECT_EQ(g_getString("question_title_view2"), "Side");
    EXPECT_EQ(g_getString("question_title_view3"), "Top");
}

TEST_F(MeasureQuestions, PerimeterOfEachFigureIsItsSidesSummedAndTheRightButtonShowsIt) {
    const char* pictures[4] = {"tri.png", "cfx.png", "zfx.png", "yuan.png"};
    for (int variant = 0; variant < 4; ++variant)
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<PerimeterQuestion>(2, seed, variant);
            std::vector<std::string> measures;
            switch (variant) {
                case 0:
                    for (int side : {q->sideA, q->sideB, q->sideC}) ASSERT_TRUE(side >= 10 && side <= 19) << side;
                    EXPECT_EQ(q->answer, q->sideA + q->sideB + q->sideC);
                    measures = {std::to_string(q->sideA), std::to_string(q->sideB), std::to_string(q->sideC)};
                    break;
                case 1:
                    ASSERT_TRUE(q->sideA >= 10 && q->sideA <= 19);
                    ASSERT_TRUE(q->sideB > q->sideA && q->sideB <= q->sideA + 10) << q->sideA << " " << q->sideB;
                    EXPECT_EQ(q->answer, 2 * (q->sideA + q->sideB));
                    measures = {std::to_string(q->sideA), std::to_string(q->sideB)};
                    break;
                case 2:
                    ASSERT_TRUE(q->sideA >= 10 && q->sideA <= 19);
                    EXPECT_EQ(q->answer, 4 * q->sideA);
                    measures = {std::to_string(q->sideA)};
                    break;
                case 3:
                    ASSERT_TRUE(q->radius >= 10 && q->radius <= 19);
                    EXPECT_EQ(q->answer, 2 * q->radius);
                    measures = {"r = " + std::to_string(q->radius)};  // no pi on the figure
                    break;
            }
            const eng::Sprite* fig = figure();
            ASSERT_NE(fig, nullptr);
            EXPECT_EQ(fig->frameName(), pictures[variant]);
            EXPECT_EQ(textsUnder(fig), measures);
            EXPECT_EQ(panelTexts(), std::vector<std::string>{g_getString("question_title_zhouchang")});
            expectStandardRun(q->answer);
            expectPiOnCircles(variant);
        }
}

TEST_F(MeasureQuestions, AreaOfEachFigureAndItsOptionsOneBelowOrTensAbove) {
    const char* pictures[4] = {"triarea.png", "cfx.png", "zfx.png", "yuan.png"};
    bool baseRaisedToTwenty = false;
    std::set<std::vector<int>> offsetSets;
    for (int variant = 0; variant < 4; ++variant)
        for (long seed = 1; seed <= kSeeds; ++seed) {
            burn = static_cast<int>(seed % 7);  // reach base draws of 9 (19 raised to 20)
            auto* q = show<AreaQuestion>(2, seed, variant);
            std::vector<std::string> measures;
            switch (variant) {
                case 0:
                    ASSERT_TRUE(q->sideA >= 10 && q->sideA <= 20 && q->sideA % 2 == 0) << q->sideA;
                    ASSERT_TRUE(q->height >= 10 && q->height <= 19);
                    EXPECT_EQ(q->answer * 2, q->sideA * q->height);
                    baseRaisedToTwenty |= q->sideA == 20;
                    measures = {std::to_string(q->sideA), std::to_string(q->height)};
                    break;
                case 1:
                    ASSERT_TRUE(q->sideB > q->sideA && q->sideA >= 10 && q->sideA <= 19);
                    EXPECT_EQ(q->answer, q->sideA * q->sideB);
                    measures = {std::to_string(q->sideA), std::to_string(q->sideB)};
                    break;
                case 2:
                    EXPECT_EQ(q->answer, q->sideA * q->sideA);
                    measures = {std::to_string(q->sideA)};
                    break;
                case 3:
                    EXPECT_EQ(q->answer, q->radius * q->radius);
                    measures = {"r = " + std::to_string(q->radius)};
                    break;
            }
            const eng::Sprite* fig = figure();
            ASSERT_NE(fig, nullptr);
            EXPECT_EQ(fig->frameName(), pictures[variant]);
            EXPECT_EQ(textsUnder(fig), measures);
            AnswerButton* right = theRightButton(4);
            ASSERT_NE(right, nullptr);
            EXPECT_EQ(std::atoi(labelOf(right).c_str()), q->answer);
            std::vector<int> offsets;
            for (int value : optionNumbers()) offsets.push_back(value - q->answer);
            std::sort(offsets.begin(), offsets.end());
            offsetSets.insert(offsets);
            expectPiOnCircles(variant);
        }
    EXPECT_TRUE(baseRaisedToTwenty);
    // k = 1 leaves the answer second largest: one wrong answer above it, two below
    EXPECT_EQ(offsetSets, (std::set<std::vector<int>>{{-1, 0, 10, 20}, {-2, -1, 0, 10}, {0, 10, 20, 30}}));
}

TEST_F(MeasureQuestions, AreaTriangleWritesItsHeightInBlackInsideTheFigure) {
    show<AreaQuestion>(2, 5, 0);
    const eng::Sprite* fig = figure();
    ASSERT_NE(fig, nullptr);
    std::vector<const eng::Label*> labels;
    for (auto& child : fig->children())
        if (auto* label = dynamic_cast<const eng::Label*>(child.get())) labels.push_back(label);
    ASSERT_EQ(labels.size(), 2u);
    eng::Size size = fig->contentSize();
    EXPECT_EQ(labels[0]->position(), eng::Vec2(size.width / 2, -10));
    EXPECT_EQ(labels[1]->position(), eng::Vec2(size.width / 2 - 30, size.height / 2 - 20));
    EXPECT_EQ(labels[1]->color(), eng::colors::black);
}

TEST_F(MeasureQuestions, WhoWeightShowsFourDistinctFruitsOnItsBalancesAndTheHeaviestIsRight) {
    for (int variant = 0; variant < kBalanceRowCount; ++variant)
        for (long seed = 1; seed <= 20; ++seed) {
            auto* q = show<WhoWeightQuestion>(2, seed, variant);
            ASSERT_EQ(q->fruitPics.size(), 4u);
            EXPECT_EQ(std::set<std::string>(q->fruitPics.begin(), q->fruitPics.end()).size(), 4u);
            auto balances = panelPictures();
            ASSERT_EQ(balances.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                const std::string comparison = kBalanceRows[variant].comparisons[i];
                EXPECT_EQ(balances[i]->frameName(), balancePictureFor(comparison));
                // the fruits of both sides, left side first, in the order of the text
                std::vector<std::string> expected;
                for (char c : comparison)
                    if (c >= 'a' && c <= 'd') expected.push_back(q->fruitPics[c - 'a']);
                EXPECT_EQ(framesOn(balances[i]), expected) << comparison;
            }
            AnswerButton* right = theRightButton(4);
            ASSERT_NE(right, nullptr);
            EXPECT_EQ(right->optionIndex, kBalanceRows[variant].heaviest - 'a');
            for (auto& item : q->options) EXPECT_EQ(framesOn(item.get()), std::vector<std::string>{q->fruitPics[item->optionIndex]});
        }
}

TEST_F(MeasureQuestions, LongLineDrawsEveryStepOfBothLinesAndTheLongerIsRight) {
    for (int variant = 0; variant < kLinePathCount; ++variant) {
        auto* q = show<LongLineQuestion>(2, 1, variant);
        ASSERT_EQ(q->answer, horizontalSteps(q->pathA) > horizontalSteps(q->pathB) ? "A" : "B");
        EXPECT_EQ(dynamic_cast<eng::Sprite*>(panel())->frameName(), "pan2.png");
        EXPECT_EQ(panelTexts(), (std::vector<std::string>{"A", "B"}));
        // Walk each line's pictures from its start: every picture is the middle of the
        // next step, so the line is unbroken and as long as its path.
        size_t next = 0;
        auto pictures = panelPictures();
        for (int line = 0; line < 2; ++line) {
            const std::string& path = line == 0 ? q->pathA : q->pathB;
            const std::string prefix = line == 0 ? "st1_" : "st2_";
            float x = line == 0 ? 200 : 450, y = 490;  // the grid's row 9, 40 + 9 x 50
            for (char step : path) {
                ASSERT_LT(next, pictures.size());
                const eng::Sprite* picture = pictures[next++];
                float dx = step == 'l' ? -50 : step == 'r' ? 50 : 0, dy = step == 'd' ? -50 : 0;
                EXPECT_EQ(picture->frameName(), prefix + (step == 'd' ? "1.png" : "2.png"));
                EXPECT_EQ(picture->position(), eng::Vec2(x + dx / 2, y + dy / 2)) << "variant " << variant;
                x += dx;
                y += dy;
                EXPECT_TRUE(x >= (line == 0 ? 100 : 350) && x <= (line == 0 ? 300 : 550)) << "variant " << variant;
            }
            EXPECT_EQ(y, 40) << "a line ends on the grid's last row, above the board's edge";
        }
        EXPECT_EQ(next, pictures.size());
        AnswerButton* right = theRightButton(2);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(labelOf(right), q->answer);
        EXPECT_EQ(right->optionIndex, q->answer == "A" ? 0 : 1);
    }
}

TEST_F(MeasureQuestions, ThreeViewShowsTheViewsInOrderExactlyWhenTrueIsRight) {
    std::set<std::vector<int>> wrongOrders;
    int rightOrders = 0;
    for (int variant = 0; variant < kSolidCount; ++variant)
        for (long seed = 1; seed <= 60; ++seed) {
            burn = static_cast<int>(seed % 5);
            auto* q = show<ThreeViewQuestion>(2, seed, variant);
            auto pictures = panelPictures();
            ASSERT_EQ(pictures.size(), 4u);
            EXPECT_EQ(pictures[0]->frameName(), "sst" + std::to_string(variant) + ".png");
            std::vector<int> order;
            for (int i = 1; i < 4; ++i) {
                std::string name = pictures[i]->frameName();
                std::string stem = "sst" + std::to_string(variant) + "_";
                ASSERT_EQ(name.rfind(stem, 0), 0u) << name;
                order.push_back(std::atoi(name.c_str() + stem.size()));
                EXPECT_FLOAT_EQ(pictures[i]->scale(), 0.8f);
            }
            EXPECT_EQ(panelTexts(), (std::vector<std::string>{g_getString("question_title_threeview"), "Front", "Side", "Top"}));
            bool inOrder = order == std::vector<int>{1, 2, 3};
            EXPECT_EQ(inOrder, q->viewsCorrect == 1);
            if (inOrder) ++rightOrders;
            else wrongOrders.insert(order);
            AnswerButton* right = theRightButton(2);
            ASSERT_NE(right, nullptr);
            EXPECT_EQ(framesOn(right), std::vector<std::string>{q->viewsCorrect == 1 ? "true.png" : "false.png"});
        }
    EXPECT_GT(rightOrders, 0);
    EXPECT_EQ(wrongOrders, (std::set<std::vector<int>>{{1, 3, 2}, {2, 1, 3}, {3, 2, 1}}));
}

}  // namespace
