// The skills section's sums and differences within 20, built on a real play screen for many
// seeds: the answer follows from the board's expression and from the counters in the two
// ten-frames (or the two turned-around trains), exactly one button is right, and no
// button shows a negative number or the same value as another.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "questions/SkillSumsToTwentyQuestion.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

constexpr int kSkillsGrade = 3;
constexpr int kSeeds = 500;

// What the two ten-frames hold, upper first: counters by picture.
struct Frames {
    int count = 0;  // ten-frames on the plate
    std::map<std::string, int> upper, lower;
};

Frames framesOf(const eng::Node* panel) {
    Frames out;
    for (auto& child : panel->children()) {
        auto* frame = dynamic_cast<const eng::Sprite*>(child.get());
        if (!frame || frame->frameName() != "tenframe.png") continue;
        ++out.count;
        bool upper = frame->position().y == SkillSumsToTwentyQuestion::kUpperFrameY;
        for (const std::string& counter : test::framesOn(frame)) ++(upper ? out.upper : out.lower)[counter];
    }
    return out;
}

// The colours of a train of beads around height y ('r' red, 'y' yellow), read as a counting
// frame is: its upper row left to right, then the row under it.
std::string trainAt(const eng::Node* panel, float y) {
    std::vector<std::tuple<float, float, char>> beads;  // (-y, x, colour)
    for (auto& child : panel->children())
        if (auto* bead = dynamic_cast<const eng::Sprite*>(child.get());
            bead && std::abs(bead->position().y - y) <= SkillSumsToTwentyQuestion::kBeadRowPitch / 2)
            if (bead->frameName().rfind("bead_", 0) == 0)
                beads.push_back({-bead->position().y, bead->position().x, bead->frameName() == "bead_red.png" ? 'r' : 'y'});
    std::sort(beads.begin(), beads.end());
    std::string out;
    for (auto& b : beads) out += std::get<2>(b);
    return out;
}

class SkillsSumsToTwenty : public test::QuestionBench {};

TEST_F(SkillsSumsToTwenty, TheAnswerFollowsFromTheExpressionAndTheCounters) {
    std::map<std::string, int> forms, mistakes;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<SkillSumsToTwentyQuestion>(kSkillsGrade, seed, -1);
        std::string where = "seed " + std::to_string(seed);
        std::string board = panelTexts().front(), under;
        if (size_t newline = board.find('\n'); newline != std::string::npos) {
            under = board.substr(newline + 1);
            board = board.substr(0, newline);
        }
        std::vector<int> shown = optionNumbers();
        ASSERT_EQ(shown.size(), 4u) << where;
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u) << where << ": " << board;
        for (int v : shown) EXPECT_GE(v, 0) << where;
        auto offers = [&](int v) { return int(std::count(shown.begin(), shown.end(), v)); };
        Frames frames = framesOf(panel());
        int a = 0, b = 0, c = 0, d = 0, answer = -1;
        // true when the board is exactly `format` with the numbers read into a, b and c
        auto is = [&](const char* format) {
            a = b = c = -1;
            int read = std::sscanf(board.c_str(), format, &a, &b, &c);
            char again[64];
            std::snprintf(again, sizeof again, format, a, b, c);
            return read > 0 && board == again;
        };
        if (is("%d + %d = %d + ?")) {
            ++forms["turn-around"];
            EXPECT_EQ(c, b) << where << ": " << board;
            EXPECT_NE(a, b) << where;
            EXPECT_EQ(trainAt(panel(), SkillSumsToTwentyQuestion::kUpperTrainY), std::string(a, 'r') + std::string(b, 'y')) << where;
            EXPECT_EQ(trainAt(panel(), SkillSumsToTwentyQuestion::kLowerTrainY), std::string(b, 'y') + std::string(a, 'r'))
                << where << ": the same train turned round";
            answer = a;
            mistakes["worked the sum"] += offers(a + b);
        } else if (is("%d + %d + %d = ?")) {
            ++forms["three numbers"];
            EXPECT_TRUE(a + b == 10 || b + c == 10 || a + c == 10) << where << ": two of them make ten";
            EXPECT_EQ(frames.count, 0) << where;
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(trainAt(panel(), SkillSumsToTwentyQuestion::kThreeTrainsY[row]).size(), size_t(row == 0 ? a : row == 1 ? b : c))
                    << where << ": a train a number";
            answer = a + b + c;
            mistakes["forgot the third"] += offers(10);
        } else if (is("%d = 10 + ?")) {
            ++forms["teen, split"];
            EXPECT_TRUE(a >= 11 && a <= 19) << where;
            EXPECT_EQ(frames.upper["counter_red.png"], 10) << where;
            EXPECT_EQ(frames.lower["counter_red.png"], a - 10) << where;
            answer = a - 10;
        } else if (is("%d + %d = ?")) {
            ASSERT_EQ(frames.count, 2) << where;
            int upper = frames.upper["counter_red.png"] + frames.upper["counter_yellow.png"];
            int all = upper + frames.lower["counter_red.png"] + frames.lower["counter_yellow.png"];
            EXPECT_EQ(all, a + b) << where << ": the frames hold the sum";
            EXPECT_EQ(upper, 10) << where << ": the upper frame is made up to ten";
            if (a == 10) {
                ++forms["teen, joined"];
                EXPECT_EQ(frames.lower["counter_red.png"], b) << where;
            } else {
                ++forms["make ten"];
                EXPECT_EQ(frames.upper["counter_red.png"], a) << where;
                EXPECT_EQ(frames.upper["counter_yellow.png"] + frames.lower["counter_yellow.png"], b) << where;
                mistakes["added all of b after ten"] += offers(10 + b);
            }
            answer = a + b;
        } else if (!under.empty()) {
            ASSERT_TRUE(is("%d - %d = ?")) << where << ": " << board;
            ++forms["unknown addend"];
            EXPECT_EQ(under, std::to_string(b) + " + ? = " + std::to_string(a)) << where;
            int red = frames.upper["counter_red.png"] + frames.lower["counter_red.png"];
            int closed = frames.upper["cell_closed.png"] + frames.lower["cell_closed.png"];
            EXPECT_EQ(red, b) << where;
            EXPECT_EQ(closed, 20 - a) << where << ": the cells past a are closed";
            answer = 20 - closed - red;  // the open empty cells
            mistakes["added instead"] += offers(a + b) > 0 || a + b == answer;
        } else {
            ASSERT_TRUE(is("%d - %d = ?")) << where << ": " << board;
            ++forms["through ten"];
            EXPECT_TRUE(a > 10 && b > a - 10 && b < 10) << where << ": " << board;
            EXPECT_EQ(frames.upper["counter_red.png"] + frames.upper["counter_gone.png"], 10) << where;
            EXPECT_EQ(frames.lower["counter_red.png"], 0) << where << ": the lower frame goes first";
            EXPECT_EQ(frames.lower["counter_gone.png"], a - 10) << where;
            EXPECT_EQ(frames.upper["counter_gone.png"] + frames.lower["counter_gone.png"], b) << where;
            answer = frames.upper["counter_red.png"];
            d = 10 + (b - (a - 10));
            mistakes["smaller ones from the larger"] += offers(d);
        }
        EXPECT_EQ(rightNumber(), answer) << where << ": " << board;
        EXPECT_EQ(q->answer, answer) << where;
        EXPECT_LE(answer, 20) << where;
    }
    for (const char* form :
         {"turn-around", "three numbers", "make ten", "teen, joined", "teen, split", "through ten", "unknown addend"})
        EXPECT_GT(forms[form], kSeeds / 20) << form;
    EXPECT_EQ(mistakes["worked the sum"], forms["turn-around"]);
    EXPECT_EQ(mistakes["forgot the third"], forms["three numbers"]);
    EXPECT_EQ(mistakes["added all of b after ten"], forms["make ten"]);
    EXPECT_EQ(mistakes["smaller ones from the larger"], forms["through ten"]);
    EXPECT_EQ(mistakes["added instead"], forms["unknown addend"]);
}

}  // namespace
