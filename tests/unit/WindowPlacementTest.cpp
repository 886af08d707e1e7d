// The remembered window placement: read back as written, and a damaged or foreign file
// gives nothing (the default window) rather than a window of some odd size.
#include <gtest/gtest.h>

#include "backend/sdl/WindowPlacement.h"

namespace {

TEST(WindowPlacement, ReadsBackWhatItWrites) {
    eng::WindowPlacement p;
    p.x = -40;  // a window partly off the left screen edge, or on a screen to the left
    p.y = 25;
    p.width = 700;
    p.height = 1100;
    p.fullscreen = true;
    std::optional<eng::WindowPlacement> back = eng::parseWindowPlacement(eng::formatWindowPlacement(p));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->x, -40);
    EXPECT_EQ(back->y, 25);
    EXPECT_EQ(back->width, 700);
    EXPECT_EQ(back->height, 1100);
    EXPECT_TRUE(back->fullscreen);
}

TEST(WindowPlacement, DamagedFilesGiveNothingAndSizesAreKeptInRange) {
    const std::string good = "tamu-window 1\nx 10\ny 20\nwidth 540\nheight 960\nfullscreen 0\n";
    ASSERT_TRUE(eng::parseWindowPlacement(good).has_value());
    for (const char* damaged : {"", "tamu-window 2\nx 1\ny 1\nwidth 540\nheight 960\nfullscreen 0\n",
                                "tamu-window 1\nx 10\ny 20\nwidth 540\n",           // cut short
                                "tamu-window 1\nx ten\ny 20\nwidth 540\nheight 960\nfullscreen 0\n",
                                "tamu-window 1\nx 10 20\ny 20\nwidth 540\nheight 960\nfullscreen 0\n",
                                "\x89PNG\r\n\x1a\n"})
        EXPECT_FALSE(eng::parseWindowPlacement(damaged).has_value()) << damaged;

    auto tiny = eng::parseWindowPlacement("tamu-window 1\nx 99999999\ny 0\nwidth 3\nheight -5\nfullscreen 7\n");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(tiny->width, eng::kMinWindowWidth);
    EXPECT_EQ(tiny->height, eng::kMinWindowHeight);
    EXPECT_EQ(tiny->x, eng::kMaxWindowSide);
    EXPECT_TRUE(tiny->fullscreen);
}

}  // namespace
