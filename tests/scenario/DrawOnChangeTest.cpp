// Frames are drawn only where they change: a screen redrawn frame by frame through its
// changed areas shows exactly what a whole redraw shows, and a still screen draws nothing
// and asks for no wake-up until a touch.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <limits>

#include "support/GameFixture.h"

using namespace eng;

namespace {

class DrawOnChange : public test::GameFixture {
protected:
    // One frame as a window draws it: a step, then only what changed.
    void frames(double seconds) {
        for (long i = 0; i < std::lround(seconds * 60); ++i) {
            Director::instance().step(float(1.0 / 60));
            Director::instance().drawChangedFrame();
        }
    }
    // The surface as the partial redraws left it must equal a whole redraw of this frame.
    void expectSameAsWholeFrame(const std::string& what) {
        RenderDevice* device = Director::instance().renderDevice();
        ASSERT_TRUE(device->saveScreenshot(dataDir().file("partial.png")));
        Director::instance().drawFrame();
        ASSERT_TRUE(device->saveScreenshot(dataDir().file("whole.png")));
        SDL_Surface* a = IMG_Load(dataDir().file("partial.png").c_str());
        SDL_Surface* b = IMG_Load(dataDir().file("whole.png").c_str());
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
        int differing = 0;
        auto* pa = static_cast<const Uint8*>(a->pixels);
        auto* pb = static_cast<const Uint8*>(b->pixels);
        for (int i = 0; i < a->h * a->pitch; ++i) differing += pa[i] != pb[i];
        EXPECT_EQ(differing, 0) << what << ": the partly redrawn frame differs from a whole one";
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        frames(0);  // the next frames start from the whole one just drawn
    }
};

TEST_F(DrawOnChange, PartialRedrawsShowWhatAWholeRedrawShows) {
    launch();
    frames(3.5);
    expectSameAsWholeFrame("title with its ball and snow");
    frames(0.7);
    expectSameAsWholeFrame("title, later");
    tap(360, 630);  // to grade selection, through a fade
    frames(0.3);
    expectSameAsWholeFrame("in the middle of the fade");
    frames(2);
    expectSameAsWholeFrame("grade selection with snow");
    tap(530, 950);
    frames(2);
    tap(360, 1072);  // the first chapter of grade 1
    frames(3.3);
    expectSameAsWholeFrame("a question with its clock");
}

TEST_F(DrawOnChange, StillScreenDrawsNothingAndNeedsNoWakeUp) {
    launch();
    frames(3.5);
    tap(360, 630);
    frames(2);
    tap(530, 950);  // the chapter list of grade 1: nothing moves once it is in
    frames(2);
    Director& d = Director::instance();
    EXPECT_EQ(d.timeToNextChange(), std::numeric_limits<double>::infinity());
    EXPECT_FALSE(d.drawChangedFrame());
    // A touch that moves the list makes the next frames differ again.
    drag(360, 600, 360, 700, 0.2);
    d.step(float(1.0 / 60));
    EXPECT_TRUE(d.drawChangedFrame());
}

}  // namespace
