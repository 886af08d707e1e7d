// Where the desktop window was and how large, kept in a small text file beside the
// settings so the next start opens the window the same way:
//   tamu-window 1
//   x 120
//   y 80
//   width 540
//   height 960
//   fullscreen 0
// The size and place are those of the last ordinary (not full-screen) window.
#pragma once
#include <optional>
#include <string>

namespace eng {

struct WindowPlacement {
    int x = 0, y = 0;
    int width = 540, height = 960;
    bool fullscreen = false;
};

// Nothing on a damaged or foreign file (the caller opens the default window).
std::optional<WindowPlacement> parseWindowPlacement(const std::string& text);
std::string formatWindowPlacement(const WindowPlacement& placement);

// Sizes below the window's minimum (or absurdly large ones) are brought into range.
constexpr int kMinWindowWidth = 270, kMinWindowHeight = 480, kMaxWindowSide = 16384;

}  // namespace eng
