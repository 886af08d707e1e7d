// The answer buttons and the option builders: layouts, pictures, and the standard set of
// four numbers around the answer with exactly one right button.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "quiz/AnswerButton.h"
#include "quiz/OptionBuilders.h"
#include "quiz/Question.h"
#include "resources/SpriteFrameCache.h"
#include "support/GameFixture.h"
#include "support/QuestionBench.h"

namespace {

struct SlotCase {
    int optionCount, slot, h;
    float x, y;
};

TEST(OptionSlots, ButtonsRestWhereTheirLayoutPutsThem) {
    const SlotCase cases[] = {
        {4, 0, 100, 180, 278}, {4, 1, 100, 540, 278}, {4, 2, 100, 180, 178}, {4, 3, 100, 540, 178},
        {2, 1, 160, 540, 368}, {3, 0, 160, 120, 208}, {3, 2, 160, 600, 208}, {6, 2, 160, 600, 368},
        {6, 4, 160, 360, 208}, {2, 2, 100, 0, 28},    {4, 4, 100, 0, 28},    {6, -1, 100, 0, 28},
        {5, 0, 100, 0, 28},
    };
    for (const SlotCase& c : cases) {
        eng::Vec2 p = AnswerButton::slotPosition(c.slot, c.optionCount, c.h);
        EXPECT_FLOAT_EQ(p.x, c.x) << "layout " << c.optionCount << " slot " << c.slot;
        EXPECT_FLOAT_EQ(p.y, c.y) << "layout " << c.optionCount << " slot " << c.slot;
    }
    EXPECT_EQ(AnswerButton::pictureFor(2, 1), "optbg_t.png");
    EXPECT_EQ(AnswerButton::pictureFor(3, -1), "optbg3_f.png");
    EXPECT_EQ(AnswerButton::pictureFor(6, 0), "optbg2.png");
    EXPECT_EQ(AnswerButton::pictureFor(5, 0), "");
}

class OptionBuilder : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startEngineOnly();
        eng::SpriteFrameCache::instance().addSheet("res.plist");
    }
};

TEST_F(OptionBuilder, TheStandardSetHoldsTheAnswerAndOneRightButton) {
    Question question(nullptr);
    std::map<std::set<int>, int> seen;
    for (long seed = 1; seed <= 300; ++seed) {
        srand48(seed);
        buildStandardOptions(&question, 5);
        ASSERT_EQ(question.options.size(), 4u);
        std::set<int> values, slots;
        int right = 0;
        for (auto& item : question.options) {
            int v = std::stoi(test::labelOf(item.get()));
            values.insert(v);
            slots.insert(item->optionIndex);
            EXPECT_EQ(item->optionCount, 4);
            if (item->optionIndex == question.rightAnswerIndex) {
                ++right;
                EXPECT_EQ(v, 5) << "the right button carries the answer";
            }
        }
        EXPECT_EQ(right, 1);
        EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
        EXPECT_LT(5, *values.rbegin()) << "the answer is never the largest";
        ++seen[values];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (auto& [values, n] : seen) EXPECT_GT(n, 60) << "each run about a third of the time";
    EXPECT_TRUE(seen.count({4, 5, 6, 7}) && seen.count({3, 4, 5, 6}) && seen.count({5, 6, 7, 8}));
}

TEST(OptionValues, RunsAroundZeroAndWithAStepOfTen) {
    EXPECT_EQ(standardOptionValues(0, 0), (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_EQ(standardOptionValues(0, 1), (std::vector<int>{-2, -1, 0, 1}));
    EXPECT_EQ(standardOptionValues(40, 1, 10), (std::vector<int>{20, 30, 40, 50}));
    EXPECT_EQ(standardOptionValues(40, 2, 10), (std::vector<int>{40, 50, 60, 70}));
}

TEST_F(OptionBuilder, AWrongJudgementShowsTheWrongPictureAndLeavesTheNumberUncovered) {
    Question question(nullptr);
    AnswerButton* item = addTextOption(&question, 3, 4, "7");
    EXPECT_EQ(item->frameName(), "optbg.png");
    EXPECT_GE(item->contentSize().height, 150) << "big enough for a child's finger";
    item->showWrong();
    EXPECT_EQ(item->answerState, -1);
    EXPECT_EQ(item->frameName(), "optbg_f.png");
    ASSERT_EQ(item->children().size(), 1u) << "nothing is laid over the button's number";
    EXPECT_EQ(item->children().front()->dumpText(), "7");
    item->showRight();
    EXPECT_EQ(item->frameName(), "optbg_t.png");
    clearOptions(&question);
    EXPECT_TRUE(question.options.empty());
}

}  // namespace
