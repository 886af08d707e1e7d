// The skills section's counting-on and comparing questions, built on a real play screen
// of the section for many seeds: the answer is worked out here again from what the board
// shows (the numbers on the cards, the fruit in the rows, the two numbers), exactly one
// button is right, and no button shows a negative number or the same thing as another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/StringDictionary.h"
#include "questions/SkillCompareQuestion.h"
#include "questions/SkillCountQuestion.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

constexpr int kSkillsGrade = 3;
constexpr int kSeeds = 400;

class SkillsCountCompare : public test::QuestionBench {};

// ---------------------------------------------------------------------------------------
// Counting on by ones and tens
// ---------------------------------------------------------------------------------------

// Variant 0 counts to 100 by ones and tens, variant 1 within 1000 by ones, fives, tens
// and hundreds.
TEST_F(SkillsCountCompare, TheNextNumberFollowsFromTheCards) {
    std::map<std::string, int> seen;
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            show<SkillCountQuestion>(kSkillsGrade, seed, variant);
            std::string where = "variant " + std::to_string(variant) + " seed " + std::to_string(seed);
            // the cards' numbers, left to right, then the hidden card
            std::vector<std::string> cards;
            for (auto& child : panel()->children())
                if (auto* card = dynamic_cast<const eng::Sprite*>(child.get());
                    card && card->frameName().rfind("num_card", 0) == 0)
                    cards.push_back(test::labelOf(card));
            ASSERT_EQ(cards.size(), 4u) << where;
            EXPECT_EQ(cards[3], "?") << where;
            int a = std::atoi(cards[0].c_str()), b = std::atoi(cards[1].c_str()), c = std::atoi(cards[2].c_str());
            int step = b - a;
            std::set<int> steps = variant == 0 ? std::set<int>{1, 10} : std::set<int>{1, 5, 10, 100};
            ASSERT_TRUE(steps.count(step)) << where << ": " << a << ", " << b;
            EXPECT_EQ(c - b, step) << where;
            EXPECT_GE(a, 1) << where;
            if (step == 5) EXPECT_EQ(a % 5, 0) << where << ": by fives from a whole five";
            if (step == 10 && variant == 0) EXPECT_EQ(a % 10, 0) << where << ": by tens from a whole ten";
            int answer = c + step;
            EXPECT_LE(answer, variant == 0 ? 100 : 1000) << where;
            std::vector<int> shown = optionNumbers();
            EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u) << where;
            for (int v : shown) EXPECT_GE(v, 0) << where;
            EXPECT_EQ(rightNumber(), answer) << where;
            auto offers = [&](int v) { return std::find(shown.begin(), shown.end(), v) != shown.end(); };
            std::string name = (variant == 0 ? "to 100 by " : "to 1000 by ") + std::to_string(step);
            ++seen[name];
            if (step > 1) seen["counted on by one"] += offers(c + 1);
            if (step == 1 && variant == 0 && answer % 10 == 0)
                ++seen["into a new ten"], seen["back to the ten before"] += offers(answer - 10);
            if (step == 1 && variant == 1) {
                if (answer % 100 == 0) ++seen["into a new hundred"], seen["back to the hundred before"] += offers(answer - 100);
                else EXPECT_TRUE(answer > 100 && answer <= 120) << where << ": counting on past 100 up to 120";
            }
        }
    for (const char* name : {"to 100 by 1", "to 100 by 10", "to 1000 by 5", "to 1000 by 10", "to 1000 by 100"})
        EXPECT_GT(seen[name], kSeeds / 6) << name;
    EXPECT_GT(seen["to 1000 by 1"], kSeeds / 8);
    EXPECT_EQ(seen["counted on by one"], seen["to 100 by 10"] + seen["to 1000 by 5"] + seen["to 1000 by 10"] + seen["to 1000 by 100"]);
    EXPECT_GT(seen["into a new ten"], kSeeds / 6) << "crossing into a new ten is where children stumble";
    EXPECT_EQ(seen["back to the ten before"], seen["into a new ten"]);
    EXPECT_GT(seen["into a new hundred"], kSeeds / 20);
    EXPECT_EQ(seen["back to the hundred before"], seen["into a new hundred"]);
}

// ---------------------------------------------------------------------------------------
// More, fewer or the same
// ---------------------------------------------------------------------------------------

struct Row {
    std::string fruit;  // the frame of its fruit
    int count = 0;
    float first = 1e9f, last = -1e9f;  // its leftmost and rightmost fruit
};

TEST_F(SkillsCountCompare, TheRightButtonNamesTheRowWithMoreOrFewerOrTheSame) {
    std::map<std::string, int> seen;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<SkillCompareQuestion>(kSkillsGrade, seed, 0);
        if (q->form != 0) continue;
        std::string where = "seed " + std::to_string(seed);
        std::map<float, Row> rows;  // by height, bottom first
        for (auto& child : panel()->children()) {
            auto* fruit = dynamic_cast<const eng::Sprite*>(child.get());
            if (!fruit || fruit->frameName().rfind("sk_graph", 0) != 0) continue;
            Row& row = rows[fruit->position().y];
            EXPECT_TRUE(row.fruit.empty() || row.fruit == fruit->frameName()) << where << ": one fruit a row";
            row.fruit = fruit->frameName();
            ++row.count;
            row.first = std::min(row.first, fruit->position().x);
            row.last = std::max(row.last, fruit->position().x);
        }
        ASSERT_EQ(rows.size(), 2u) << where;
        const Row& bottom = rows.begin()->second;
        const Row& top = rows.rbegin()->second;
        EXPECT_NE(top.fruit, bottom.fruit) << where;
        EXPECT_TRUE(top.count <= 10 && bottom.count <= 10) << where;
        EXPECT_EQ(top.first, bottom.first) << where << ": both rows start from one edge";
        std::string prompt = test::textsUnder(panel()).front();
        bool fewer = prompt == g_getString("skill_which_fewer");
        ASSERT_TRUE(fewer || prompt == g_getString("skill_which_more")) << where << ": " << prompt;
        AnswerButton* right = theRightButton(3);
        ASSERT_NE(right, nullptr) << where;
        ASSERT_EQ(question_->options.size(), 3u) << where;
        if (top.count == bottom.count) {
            EXPECT_EQ(test::labelOf(right), g_getString("skill_word_same")) << where;
            ++seen["the same"];
        } else {
            const Row& asked = (top.count < bottom.count) == fewer ? top : bottom;
            std::vector<std::string> frames = test::framesOn(right);
            ASSERT_EQ(frames.size(), 1u) << where;
            // the button shows the asked row's fruit, larger
            EXPECT_EQ(frames[0].substr(8), asked.fruit.substr(8)) << where;
            ++seen[fewer ? "fewer" : "more"];
        }
        // a spread row misleads: the row with fewer fruit is at least as long as the other
        float topSpan = top.last - top.first, bottomSpan = bottom.last - bottom.first;
        bool spread = (top.count > 1 && topSpan > (top.count - 1) * SkillCompareQuestion::kPitch + 1) ||
                      (bottom.count > 1 && bottomSpan > (bottom.count - 1) * SkillCompareQuestion::kPitch + 1);
        if (spread) {
            ++seen["spread"];
            const Row& less = top.count < bottom.count ? top : bottom;
            const Row& other = &less == &top ? bottom : top;
            EXPECT_GE(less.last - less.first + 1, other.last - other.first) << where << ": the longer row is not the one with more";
        }
        EXPECT_LE(std::max(top.last, bottom.last) + 32, 680) << where << ": on the plate";
    }
    for (const char* kind : {"the same", "more", "fewer", "spread"}) EXPECT_GT(seen[kind], kSeeds / 20) << kind;
}

TEST_F(SkillsCountCompare, TwoNumbersUpToTenOneBiggerOneSmaller) {
    int tens = 0, asked = 0;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<SkillCompareQuestion>(kSkillsGrade, seed, 0);
        if (q->form != 1) continue;
        std::string where = "seed " + std::to_string(seed);
        ++asked;
        AnswerButton* right = theRightButton(2);
        ASSERT_NE(right, nullptr) << where;
        std::vector<int> shown = optionNumbers();
        ASSERT_EQ(shown.size(), 2u) << where;
        EXPECT_NE(shown[0], shown[1]) << where;
        for (int v : shown) EXPECT_TRUE(v >= 1 && v <= 10) << where << ": " << v;
        bool smaller = test::textsUnder(panel()).front() == g_getString("skill_which_smaller");
        int expected = smaller ? std::min(shown[0], shown[1]) : std::max(shown[0], shown[1]);
        EXPECT_EQ(std::atoi(test::labelOf(right).c_str()), expected) << where;
        tens += std::count(shown.begin(), shown.end(), 10) > 0;
    }
    EXPECT_GT(asked, kSeeds / 3);
    EXPECT_GT(tens, asked / 4) << "ten, which starts with a 1, stands beside a digit";
}

// ---------------------------------------------------------------------------------------
// <, = and >
// ---------------------------------------------------------------------------------------

TEST_F(SkillsCountCompare, TheRightSignFollowsFromTheTwoNumbers) {
    std::map<std::string, int> seen;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        show<SkillCompareQuestion>(kSkillsGrade, seed, 1);
        std::string where = "seed " + std::to_string(seed);
        int a = -1, b = -1;
        std::string board = panelTexts().back();
        ASSERT_EQ(std::sscanf(board.c_str(), "%d ? %d", &a, &b), 2) << where << ": " << board;
        int digits = a >= 100 ? 3 : 2;
        EXPECT_TRUE(a >= 10 && a <= 999 && b >= 10 && b <= 999) << where;
        EXPECT_EQ(b >= 100 ? 3 : 2, digits) << where << ": both numbers have as many digits";
        AnswerButton* right = theRightButton(3);
        ASSERT_NE(right, nullptr) << where;
        std::vector<std::string> labels;
        for (auto& item : question_->options) labels.push_back(test::labelOf(item.get()));
        std::sort(labels.begin(), labels.end());
        EXPECT_EQ(labels, (std::vector<std::string>{"<", "=", ">"})) << where;
        EXPECT_EQ(test::labelOf(right), a < b ? "<" : a == b ? "=" : ">") << where << ": " << board;
        ++seen[digits == 2 ? "two digits" : "three digits"];
        if (a == b) ++seen["equal"];
        std::string sa = std::to_string(a), sb = std::to_string(b);
        if (a != b && sa.substr(0, sa.size() - 2) == sb.substr(0, sb.size() - 2) && sa[sa.size() - 1] == sb[sb.size() - 2] &&
            sa[sa.size() - 2] == sb[sb.size() - 1])
            ++seen["last two digits swapped"];
        // the smaller number has the larger later digits
        int small = std::min(a, b), big = std::max(a, b);
        int base = digits == 2 ? 10 : 100;
        if (small % base > big % base) ++seen["later digits mislead"];
    }
    EXPECT_GT(seen["two digits"], kSeeds / 5);
    EXPECT_GT(seen["three digits"], kSeeds / 2);
    for (const char* kind : {"equal", "last two digits swapped", "later digits mislead"}) EXPECT_GT(seen[kind], kSeeds / 12) << kind;
}

}  // namespace
