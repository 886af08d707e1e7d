// The pictures a child counts or reads to answer are drawn big enough, clear of each other,
// of the board's rim, of the question written above them and of the speaker button: the
// fruit square and its answer rows, the number boxes, the sweets, the lines on their grid
// and the beads of the turned-around trains, over every picture or many seeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/LongLineQuestion.h"
#include "questions/NumberBallQuestion.h"
#include "questions/NumberOfSweetsQuestion.h"
#include "questions/PatternFruitQuestion.h"
#include "questions/SkillSumsToTwentyQuestion.h"
#include "data/UserData.h"
#include "quiz/Curriculum.h"
#include "quiz/SpeakerButton.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "support/QuestionBench.h"

namespace {

constexpr float kRim = 20;  // the board's rim and a margin: nothing counted reaches into it

// A node's box on the screen.
eng::Rect screenBox(const eng::Node* node) {
    eng::Size s = node->contentSize();
    return node->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, s.width, s.height));
}

// A label's drawn text on the screen.
eng::Rect textBox(const eng::Label* label) {
    return label->nodeToWorldTransform().applyToRect(label->textRect());
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

std::string describe(const eng::Rect& r) {
    return "(" + std::to_string(int(r.minX())) + ", " + std::to_string(int(r.minY())) + ") - (" +
           std::to_string(int(r.maxX())) + ", " + std::to_string(int(r.maxY())) + ")";
}

void collect(const eng::Node* node, const std::string& prefix, std::vector<const eng::Sprite*>& out) {
    for (auto& child : node->children()) {
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
            sprite && sprite->frameName().rfind(prefix, 0) == 0 && sprite->frameName() != "fruitGrid3.png")
            out.push_back(sprite);
        collect(child.get(), prefix, out);
    }
}

class CountablePictures : public test::QuestionBench {
protected:
    // The pictures of `prefix` on the board: each at least `smallest` units across and at
    // least `gap` from the next, inside the rim, under the written question and away from
    // the speaker button. The line steps join into lines, so they are checked with gap < 0.
    void expectCountable(const std::string& prefix, float smallest, float gap, const std::string& where) {
        eng::Node* board = panel();
        ASSERT_NE(board, nullptr);
        eng::Rect inside = screenBox(board);
        inside = eng::Rect(inside.minX() + kRim, inside.minY() + kRim, inside.size.width - 2 * kRim,
                           inside.size.height - 2 * kRim);
        std::vector<const eng::Sprite*> pictures;
        collect(board, prefix, pictures);
        ASSERT_FALSE(pictures.empty()) << where;
        std::vector<eng::Rect> keepOff;
        for (auto& child : board->children())
            if (auto* label = dynamic_cast<const eng::Label*>(child.get()); label && label->string().size() > 3)
                keepOff.push_back(textBox(label));  // the question, not a one-letter caption
        if (eng::Node* speaker = board->getChildByTag(kSpeakerButtonTag))
            for (auto& item : speaker->children()) keepOff.push_back(screenBox(item.get()));
        for (size_t i = 0; i < pictures.size(); ++i) {
            eng::Rect r = screenBox(pictures[i]);
            if (gap >= 0) EXPECT_GE(std::min(r.size.width, r.size.height), smallest) << where << " " << describe(r);
            EXPECT_TRUE(r.minX() >= inside.minX() && r.maxX() <= inside.maxX() && r.minY() >= inside.minY() &&
                        r.maxY() <= inside.maxY())
                << where << ": " << pictures[i]->frameName() << " at " << describe(r) << " reaches the rim";
            for (const eng::Rect& other : keepOff)
                EXPECT_FALSE(overlap(r, other)) << where << ": " << describe(r) << " meets " << describe(other);
            if (gap < 0) continue;
            for (size_t k = i + 1; k < pictures.size(); ++k) {
                eng::Rect o = screenBox(pictures[k]);
                eng::Rect grown(r.minX() - gap, r.minY() - gap, r.size.width + 2 * gap, r.size.height + 2 * gap);
                EXPECT_FALSE(overlap(grown, o)) << where << ": " << describe(r) << " and " << describe(o);
            }
        }
    }
};

TEST_F(CountablePictures, TheFruitSquareAndItsAnswerRows) {
    for (int variant = 0; variant < kFruitGridCount; ++variant) {
        auto* q = show<PatternFruitQuestion>(1, variant + 1, variant);
        expectCountable("f", 90, 12, "fruit square " + std::to_string(variant));
        for (auto& item : q->options) {
            std::vector<const eng::Sprite*> fruit;
            collect(item.get(), "f", fruit);
            ASSERT_EQ(fruit.size(), 3u);
            for (const eng::Sprite* f : fruit) {
                eng::Rect r = screenBox(f);
                EXPECT_GE(r.size.width, 70) << "a fruit on an answer button";
                EXPECT_TRUE(r.minX() > screenBox(item.get()).minX() && r.maxX() < screenBox(item.get()).maxX());
            }
        }
    }
}

TEST_F(CountablePictures, NumberBoxesWithDigitsToRead) {
    for (long seed = 1; seed <= 60; ++seed) {
        show<NumberBallQuestion>(1, seed);
        expectCountable("box", 50, 2, "number boxes, seed " + std::to_string(seed));
        std::vector<const eng::Sprite*> boxes;
        collect(panel(), "box", boxes);
        for (const eng::Sprite* box : boxes)
            EXPECT_GE(dynamic_cast<const eng::Label*>(box->children().front().get())->fontSize(), 40);
    }
}

TEST_F(CountablePictures, SweetsStandApart) {
    for (int index = 0; index < 20; ++index) {
        show<NumberOfSweetsQuestion>(2, index + 1, index);
        expectCountable("t3", 45, 8, "sweets " + std::to_string(index));
    }
}

TEST_F(CountablePictures, LinesStayOnTheirBoard) {
    for (int variant = 0; variant < kLinePathCount; ++variant) {
        show<LongLineQuestion>(2, 1, variant);
        expectCountable("st", 0, -1, "lines " + std::to_string(variant));
    }
}

TEST_F(CountablePictures, BeadsOfTheTrains) {
    for (long seed = 1; seed <= 200; ++seed) {
        auto* q = show<SkillSumsToTwentyQuestion>(kSkillsGrade, seed, int(SkillSumsToTwentyQuestion::TurnAround));
        ASSERT_EQ(q->form, SkillSumsToTwentyQuestion::TurnAround);
        expectCountable("bead_", 38, 4, "beads, seed " + std::to_string(seed));
    }
}

}  // namespace
