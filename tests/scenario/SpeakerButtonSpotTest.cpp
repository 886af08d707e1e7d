// The board's speaker button covers nothing: over every question kind and variant of the
// gallery, and a few draws of each, its picture meets none of the board's pictures and
// texts, and it stays inside the board, below the top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "quiz/SpeakerButton.h"
#include "support/GameFixture.h"

namespace {

constexpr int kSeedsPerVariant = 3;
constexpr float kTopBarHeight = 90;  // the bar over the board's top edge, from the screen's top

struct Drawn {
    std::string name;
    eng::Rect box;  // in screen units
};

eng::Rect screenBox(const eng::Node* node) {
    eng::Size s = node->contentSize();
    return node->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, s.width, s.height));
}

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Every visible picture and text below `node`, the speaker button's own left out.
void drawnBelow(const eng::Node* node, std::vector<Drawn>& out) {
    for (auto& child : node->children()) {
        if (!child->isVisible() || child->tag() == kSpeakerButtonTag) continue;
        std::string name = child->dumpText().empty() ? child->dumpFrame() : "'" + child->dumpText() + "'";
        if (!name.empty() && child->contentSize().width > 0 && child->contentSize().height > 0)
            out.push_back({name, screenBox(child.get())});
        drawnBelow(child.get(), out);
    }
}

std::string describe(const eng::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f..%.0f, %.0f..%.0f)", r.minX(), r.maxX(), r.minY(), r.maxY());
    return text;
}

class SpeakerButtonSpot : public test::GameFixture {};

TEST_F(SpeakerButtonSpot, CoversNoPictureOrTextOfAnyBoard) {
    launch();
    float screenTop = eng::Director::instance().designSize().height;
    int boards = 0;
    for (const std::string& className : registeredQuestionClasses()) {
        // One play screen for the class: each preview replaces the board before it.
        clearScreen();
        auto screen = QuizScreen::createForPreview(std::max(1, g_firstGradeOf(className)));
        runScene(screen.get());
        for (int argument : galleryArguments(className))
            for (long seed = 1; seed <= kSeedsPerVariant; ++seed) {
                srand48(seed * 104729 + argument);
                ASSERT_TRUE(screen->previewQuestion(className, argument)) << className;
                advance(0.25);  // slid into place
                std::string where = className + "(" + std::to_string(argument) + ") seed " + std::to_string(seed);
                eng::Node* board = screen->getChildByTag(kPictureContainerTag);
                ASSERT_NE(board, nullptr) << where;
                eng::Node* speaker = board->getChildByTag(kSpeakerButtonTag);
                if (!speaker) continue;  // a board that says nothing has no button
                ASSERT_FALSE(speaker->children().empty()) << where;
                eng::Rect button = screenBox(speaker->children().front().get());
                eng::Rect plate = screenBox(board);
                EXPECT_TRUE(button.minX() >= plate.minX() && button.maxX() <= plate.maxX() &&
                            button.minY() >= plate.minY() && button.maxY() <= screenTop - kTopBarHeight)
                    << where << ": the button " << describe(button) << " leaves the board " << describe(plate);
                std::vector<Drawn> drawn;
                drawnBelow(board, drawn);
                for (const Drawn& d : drawn)
                    EXPECT_FALSE(overlaps(button, d.box))
                        << where << ": the button " << describe(button) << " covers " << d.name << " " << describe(d.box);
                ++boards;
            }
    }
    EXPECT_GT(boards, 44 * kSeedsPerVariant);
}

}  // namespace
