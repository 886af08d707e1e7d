// The sequence and pattern questions, built on a real play screen for many seeds: the
// sequences keep their rule and range, the hidden element is the one asked for, exactly
// one button is right and it shows the hidden element.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "questions/BigSeqQuestion.h"
#include "questions/FruitSequenceQuestion.h"
#include "questions/PairRuleQuestion.h"
#include "questions/PatternChartQuestion.h"
#include "questions/PatternFruitQuestion.h"
#include "questions/SeqWhichBigQuestion.h"
#include "questions/SequenceMultDivQuestion.h"
#include "questions/SequenceQuestion.h"
#include "support/QuestionBench.h"

namespace {

constexpr int kSeeds = 300;

class PatternQuestions : public test::QuestionBench {
protected:
    // The shifted run: [A + d0, A, A + d2, A + d3] in that order, the button with A right.
    void expectShiftedRun(int answer, std::vector<int> offsets) {
        EXPECT_EQ(rightNumber(), answer);
        std::vector<int> expected;
        for (int d : offsets) expected.push_back(answer + d);
        EXPECT_EQ(optionNumbers(), expected);
    }

    // The text of the plate's first label: the question's line.
    std::string plateLine() const { return test::labelOf(panel()); }

    std::string sequenceLine(const std::vector<int>& terms, int hidden) {
        std::string line;
        for (int i = 0; i < static_cast<int>(terms.size()); ++i)
            line += (i == hidden ? std::string("?") : std::to_string(terms[i])) + ",  ";
        return line;
    }
};

TEST_F(PatternQuestions, StepSequencesKeepTheirStepAndRange) {
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SequenceQuestion>(1, seed, variant);
            ASSERT_EQ(q->terms.size(), 4u);
            int step = q->terms[1] - q->terms[0];
            EXPECT_TRUE(variant == 0 ? step >= 3 && step <= 9 : step <= -3 && step >= -9) << step;
            for (int i = 2; i < 4; ++i) EXPECT_EQ(q->terms[i] - q->terms[i - 1], step);
            for (int t : q->terms) EXPECT_TRUE(variant == 0 ? t >= 1 && t <= 126 : t >= 23 && t <= 99) << t;
            EXPECT_EQ(plateLine(), sequenceLine(q->terms, q->hiddenIndex));
            expectShiftedRun(q->terms[q->hiddenIndex], {-1, 0, 1, 2});
        }
}

TEST_F(PatternQuestions, RatioSequencesMultiplyOrDivideByTheSameNumber) {
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SequenceMultDivQuestion>(2, seed, variant);
            ASSERT_EQ(q->terms.size(), 4u);
            std::vector<int> rising = q->terms;
            if (variant == 1) std::reverse(rising.begin(), rising.end());
            EXPECT_TRUE(rising[0] >= 1 && rising[0] <= 5);
            int ratio = rising[1] / rising[0];
            EXPECT_TRUE(ratio >= 3 && ratio <= 9);
            for (int i = 1; i < 4; ++i) EXPECT_EQ(rising[i], rising[i - 1] * ratio);
            EXPECT_EQ(plateLine(), sequenceLine(q->terms, q->hiddenIndex));
            EXPECT_LE(panel()->children()[0]->boundingBox().maxX(), panel()->contentSize().width - 18);
            expectShiftedRun(q->terms[q->hiddenIndex], {-10, 0, 10, 20});
        }
}

TEST_F(PatternQuestions, RuleSequencesAlwaysAskForTheSixthTerm) {
    for (int variant = 0; variant < kBigSequenceCount; ++variant) {
        auto* q = show<BigSeqQuestion>(2, variant + 1, variant);
        std::vector<int> shown(q->terms.begin(), q->terms.end());
        EXPECT_EQ(plateLine(), sequenceLine(shown, 5));
        EXPECT_EQ(q->answer, q->terms[5]);
        expectShiftedRun(q->terms[5], {-1, 0, 1, 2});
    }
}

TEST_F(PatternQuestions, FruitRowsHideOneFruitAndOfferBoth) {
    for (int variant = 0; variant < kFruitPatternCount; ++variant)
        for (long seed = 1; seed <= 40; ++seed) {
            auto* q = show<FruitSequenceQuestion>(1, seed, variant);
            ASSERT_GE(q->pattern.size(), 8u);
            EXPECT_TRUE(q->hiddenIndex >= 0 && q->hiddenIndex < static_cast<int>(q->pattern.size()));
            EXPECT_NE(q->fruitPicA, q->fruitPicB);
            std::vector<std::string> row = test::framesOn(panel());
            ASSERT_EQ(row.size(), q->pattern.size());
            for (size_t i = 0; i < row.size(); ++i)
                EXPECT_EQ(row[i], static_cast<int>(i) == q->hiddenIndex ? "quPic.png"
                                  : q->pattern[i]                       ? q->fruitPicB
                                                                        : q->fruitPicA);
            AnswerButton* right = theRightButton(2);
            ASSERT_NE(right, nullptr);
            EXPECT_EQ(test::framesOn(right),
                      std::vector<std::string>{q->pattern[q->hiddenIndex] ? q->fruitPicB : q->fruitPicA});
        }
}

TEST_F(PatternQuestions, ChartsOfferTheHiddenCardAndTheNamedWrongCard) {
    for (int variant = 0; variant < kPatternChartCount; ++variant)
        for (long seed = 1; seed <= 60; ++seed) {
            auto* q = show<PatternChartQuestion>(1, seed, variant);
            EXPECT_TRUE(variant > 7 ? q->hiddenCell >= 1 && q->hiddenCell <= 3 : q->hiddenCell >= 0 && q->hiddenCell <= 2);
            std::vector<std::string> cards = test::framesOn(panel());
            ASSERT_EQ(cards.size(), 4u);
            for (int cell = 0; cell < 4; ++cell)
                EXPECT_EQ(cards[cell], cell == q->hiddenCell ? "chartqu.png"
                                                             : PatternChartQuestion::cardFrame({variant, cell}));
            EXPECT_EQ(test::textsUnder(panel()).back(), "(4)");
            AnswerButton* right = theRightButton(2);
            ASSERT_NE(right, nullptr);
            EXPECT_EQ(test::framesOn(right)[0], PatternChartQuestion::cardFrame({variant, q->hiddenCell}));
            for (auto& item : q->options)
                if (item.get() != right)
                    EXPECT_EQ(test::framesOn(item.get())[0],
                              PatternChartQuestion::cardFrame(PatternChartQuestion::wrongCard(variant, q->hiddenCell)));
        }
    // The pair the rules name: chart 9 with card (2) hidden offers chart 7's card (3).
    EXPECT_EQ(PatternChartQuestion::cardFrame(PatternChartQuestion::wrongCard(9, 1)), "chart7_2.png");
}

TEST_F(PatternQuestions, FruitGridsHideOneRowAndOfferFourDifferentOrders) {
    for (int variant = 0; variant < kFruitGridCount; ++variant) {
        const FruitGrid& grid = kFruitGrids[variant];
        for (int row = 1; row < 3; ++row)  // every row is the one before it turned by one place
            for (int c = 0; c < 3; ++c) {
                int turn = variant < 6 ? 1 : 2;
                EXPECT_EQ(grid[row * 3 + c], grid[(row - 1) * 3 + (c + turn) % 3]) << variant;
            }
        for (long seed = 1; seed <= 30; ++seed) {
            auto* q = show<PatternFruitQuestion>(1, seed, variant);
            std::set<std::string> fruits(q->fruitPics.begin(), q->fruitPics.end());
            EXPECT_EQ(fruits.size(), 3u);
            std::vector<std::string> rows = q->candidateRows();
            EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size(), 4u);
            eng::Node* tray = nullptr;
            for (auto& child : panel()->children())
                if (child->dumpFrame() == "fruitGrid3.png") tray = child.get();
            ASSERT_NE(tray, nullptr);
            EXPECT_EQ(test::textsUnder(tray), std::vector<std::string>(3, "?"));
            EXPECT_EQ(test::framesOn(tray).size(), 6u);
            AnswerButton* right = theRightButton(4);
            ASSERT_NE(right, nullptr);
            std::vector<std::string> expected;
            for (int c = 0; c < 3; ++c) expected.push_back(q->fruitPics[grid[q->hiddenRow * 3 + c] - 1]);
            EXPECT_EQ(test::framesOn(right), expected);
        }
    }
}

TEST_F(PatternQuestions, RulePairsFollowOneRuleAndAskForTheHiddenNumber) {
    for (int variant : {0, 1, 2, 3})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<PairRuleQuestion>(1, seed, variant);
            std::set<int> firsts;
            int k = 0;
            for (int j = 0; j < 3; ++j) {
                int first = q->pairs[2 * j], second = q->pairs[2 * j + 1];
                firsts.insert(first);
                int rule = variant == 0 ? second - first : variant == 1 ? first - second
                         : variant == 2 ? second / first : first / second;
                if (variant == 2) EXPECT_EQ(second % first, 0);
                if (variant == 3) EXPECT_EQ(first % second, 0);
                if (j == 0) k = rule;
                EXPECT_EQ(rule, k) << "every pair keeps the same rule";
            }
            EXPECT_TRUE(variant < 2 ? k >= 4 && k <= 12 : k >= 2 && k <= 6) << k;
            EXPECT_EQ(firsts.size(), 3u);
            std::vector<std::string> third = test::textsUnder(panel()->children()[2].get());
            ASSERT_EQ(third.size(), 2u);
            EXPECT_EQ(third[q->hideSecond ? 1 : 0], "?");
            expectStandardRun(q->hiddenValue());
        }
}

TEST_F(PatternQuestions, LargestProductIsTheOnlyRightButtonAndProductsDiffer) {
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<SeqWhichBigQuestion>(2, seed);
        std::set<int> products;
        for (int i = 0; i < 4; ++i) {
            products.insert(q->product(i));
            EXPECT_TRUE(q->factors[2 * i] >= 1 && q->factors[2 * i] <= 10);
        }
        EXPECT_EQ(products.size(), 4u) << "never two equal products";
        EXPECT_EQ(q->product(q->largestIndex), *products.rbegin());
        AnswerButton* right = theRightButton(4);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->optionIndex, q->largestIndex);
        EXPECT_EQ(test::labelOf(right), std::to_string(q->factors[2 * q->largestIndex]) + " " + q->mulSign + " " +
                                            std::to_string(q->factors[2 * q->largestIndex + 1]));
        for (auto& item : q->options) EXPECT_EQ(item->optionIndex, &item - &q->options[0]) << "not shuffled";
    }
}

}  // namespace
