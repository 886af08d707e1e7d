#include "backend/sdl/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>

#include "backend/sdl/PictureFile.h"
#include "base/Log.h"
#include "storage/Settings.h"

namespace eng {

namespace {
// True when some part of the rectangle is on one of the displays: a window remembered on
// a screen that is gone is opened in the middle of the main one instead.
bool onSomeDisplay(const WindowPlacement& p) {
    SDL_Rect window{p.x, p.y, p.width, p.height}, display, common;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_GetDisplayBounds(i, &display) == 0 && SDL_IntersectRect(&window, &display, &common) &&
            common.w >= 64 && common.h >= 64)
            return true;
    return false;
}

// The window's icon, decoded by the engine's own picture reader; nullptr with the reason
// in `error` when the file is missing or damaged.
SDL_Surface* readIcon(const std::string& path, std::string& error) {
    PictureFile picture;
    if (!picture.open(path)) {
        error = picture.error();
        return nullptr;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32,
                                                       picture.hasAlpha() ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB888);
    if (!icon) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!picture.readRows(static_cast<uint8_t*>(icon->pixels), icon->pitch, picture.height())) {
        error = picture.error();
        SDL_FreeSurface(icon);
        return nullptr;
    }
    return icon;
}
}  // namespace

DesktopWindow::~DesktopWindow() {
    if (window_) SDL_DestroyWindow(window_);
}

SDL_Window* DesktopWindow::open(const char* title, int defaultWidth, int defaultHeight, const std::string& iconPath) {
    placement_.width = defaultWidth;
    placement_.height = defaultHeight;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (!path_.empty()) {
        std::optional<std::string> text = FileSettingsStorage(path_).load();
        std::optional<WindowPlacement> remembered = text ? parseWindowPlacement(*text) : std::nullopt;
        if (text && !remembered) logWarning("window: " + path_ + " is damaged; opening the default window");
        if (remembered) {
            placement_ = *remembered;
            saved_ = *text;
            if (onSomeDisplay(placement_)) x = placement_.x, y = placement_.y;
        }
    }
    // A window kept from a larger screen is made to fit the main one's free area.
    SDL_Rect usable;
    if (x == int(SDL_WINDOWPOS_CENTERED) && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        placement_.width = std::max(kMinWindowWidth, std::min(placement_.width, usable.w));
        placement_.height = std::max(kMinWindowHeight, std::min(placement_.height, usable.h));
    }
    window_ = SDL_CreateWindow(title, x, y, placement_.width, placement_.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return nullptr;
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    std::string iconError;
    if (SDL_Surface* icon = readIcon(iconPath, iconError)) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    } else {
        logWarning("window: no icon (" + iconError + ")");
    }
    if (placement_.fullscreen && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        placement_.fullscreen = false;
    return window_;
}

void DesktopWindow::toggleFullscreen() {
    if (!window_) return;
    bool on = !placement_.fullscreen;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logWarning(std::string("window: cannot switch full screen: ") + SDL_GetError());
        return;
    }
    placement_.fullscreen = on;
}

void DesktopWindow::remember() {
    Uint32 flags = SDL_GetWindowFlags(window_);
    // Full screen and maximised are states of their own: the window to come back to keeps
    // its ordinary size and place.
    if (placement_.fullscreen || (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
        return;
    // A window is opened with its frame at the given place: keep the frame's corner, not
    // the inside's, or the window would creep down by its title bar on every start.
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
    SDL_GetWindowPosition(window_, &placement_.x, &placement_.y);
    placement_.x -= left;
    placement_.y -= top;
    SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
}

void DesktopWindow::handle(const SDL_Event& e) {
    if (!window_) return;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        toggleFullscreen();
    } else if (e.type == SDL_WINDOWEVENT &&
               (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        remember();
    }
}

void DesktopWindow::save() {
    if (path_.empty() || !window_) return;
    remember();
    std::string text = formatWindowPlacement(placement_);
    if (text == saved_) return;
    if (FileSettingsStorage(path_).save(text)) saved_ = text;
}

}  // namespace eng
