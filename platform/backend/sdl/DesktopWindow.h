// The game's desktop window: titled, with the game's icon, freely resizable, F11
// between a window and the full screen, and opened where and as large as it was last
// time (see WindowPlacement; the file is written atomically when the game ends).
#pragma once
#include <string>

#include "backend/sdl/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class DesktopWindow {
public:
    // placementPath: the remembered placement ("" remembers nothing).
    explicit DesktopWindow(std::string placementPath) : path_(std::move(placementPath)) {}
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window; iconPath is a PNG (a missing one is logged, the window opens
    // without it). Returns nullptr when SDL cannot open a window.
    SDL_Window* open(const char* title, int defaultWidth, int defaultHeight, const std::string& iconPath);

    // F11, and the window's moves and resizes (what is remembered).
    void handle(const SDL_Event& event);
    void toggleFullscreen();
    bool isFullscreen() const { return placement_.fullscreen; }

    // Writes the placement (when it changed since the start).
    void save();

    SDL_Window* sdl() const { return window_; }

private:
    void remember();

    std::string path_;
    SDL_Window* window_ = nullptr;
    WindowPlacement placement_;
    std::string saved_;
};

}  // namespace eng
