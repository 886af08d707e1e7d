// The parents' switches for captions and less motion, played: a caption strip shows what
// the voice says for as long as it is said, below every answer; with less motion no snow
// falls and the question's board and answers appear in place at the moment the slide
// would have ended. With TAMU_ACCESS_SHOTS set, the screens are written there as PNGs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/Captions.h"
#include "data/Profiles.h"
#include "quiz/Question.h"
#include "scene/Director.h"
#include "storage/Settings.h"
#include "ui/AccessibleScreen.h"
#include "support/GameFixture.h"

namespace {

class CaptionsAndMotion : public test::GameFixture {
protected:
    void keepShot(const std::string& name) {
        if (const char* folder = std::getenv("TAMU_ACCESS_SHOTS")) shot(std::string(folder) + "/" + name);
    }
    void startFirstChapter() {
        tap(360, 630);  // Start
        advance(1);
        tap(530, 950);  // grade 1
        advance(1);
        tap(200, 1070);  // chapter 1
    }
    CaptionStrip* captions() const { return dynamic_cast<CaptionStrip*>(eng::Director::instance().overlay()); }
};

TEST_F(CaptionsAndMotion, ACaptionShowsWhatIsSaidBelowTheAnswersForAsLongAsItIsSaid) {
    launch();
    advance(1);
    ASSERT_NE(captions(), nullptr);
    startFirstChapter();
    advance(0.5);
    EXPECT_NE(eng::lastAnnouncement().text, "");
    EXPECT_FALSE(captions()->isVisible()) << "captions are off by default: the chapter's title is only heard";
    back();
    advance(1);

    eng::Settings::instance().setBool("Captions_On", true);  // the first child's switch
    tap(200, 1070);  // chapter 1 again
    advance(0.5);
    EXPECT_TRUE(captions()->isVisible()) << "the title as it is said";
    double lastSpoken = 0;
    for (int frame = 0; frame < 6 * 60 && captions()->shownText() != "How many fruits?"; ++frame) {
        advance(1.0 / 60);
        lastSpoken = eng::lastAnnouncement().seconds;
    }
    ASSERT_EQ(captions()->shownText(), "How many fruits?");
    advance(0.3);  // the answers have slid into place
    for (eng::Node* answer : findAllByClass("MyOptionItem")) {
        const float bottom = centreOf(answer).y - answer->contentSize().height * answer->scale() / 2;
        EXPECT_GT(bottom, CaptionStrip::kHeight) << "the strip covers an answer";
    }
    keepShot("captions.png");
    EXPECT_TRUE(captions()->isVisible());
    advance(std::max(lastSpoken, double(CaptionStrip::kMinSeconds)) + CaptionStrip::kAfterSeconds);
    EXPECT_FALSE(captions()->isVisible()) << "gone once said";
}

// The option board's height on every frame of the first question's arrival, and the
// frame on which it reached its place.
struct Arrival {
    std::set<int> heights;
    int framesToPlace = -1;
};

TEST_F(CaptionsAndMotion, LessMotionStillsTheSnowAndTheBoardsButKeepsTheTiming) {
    auto arrive = [this](bool lessMotion) {
        launch();
        eng::Settings::instance().setBool("Less_Motion", lessMotion);
        advance(1);
        startFirstChapter();
        Arrival a;
        std::vector<int> heightByFrame;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            advance(1.0 / 60);
            eng::Node* board = findByTag(kOptionContainerTag);
            heightByFrame.push_back(board ? int(board->position().y) : -1);
            if (board) a.heights.insert(heightByFrame.back());
        }
        for (int frame = 0; frame < int(heightByFrame.size()); ++frame)
            if (heightByFrame[frame] == heightByFrame.back()) {
                a.framesToPlace = frame;
                break;
            }
        EXPECT_EQ(findByClass("ParticleSystem") == nullptr, lessMotion) << (lessMotion ? "snow falls" : "no snow");
        if (lessMotion) keepShot("less-motion.png");
        return a;
    };
    Arrival moving = arrive(false);
    TearDown();
    SetUp();
    Arrival still = arrive(true);
    EXPECT_GT(moving.heights.size(), 3u) << "the board slides in";
    EXPECT_EQ(still.heights.size(), 2u) << "below the screen, then in place: no height between";
    EXPECT_NEAR(still.framesToPlace, moving.framesToPlace, 1) << "in place at the moment the slide would end";
}

}  // namespace
