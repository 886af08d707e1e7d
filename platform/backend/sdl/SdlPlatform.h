// Runs an Application on SDL2: either in a resizable window (mouse as touch, Escape and
// Backspace as the back key, F11 for full screen, minimise and restore as background and
// foreground, SDL's text input while a screen takes typed text; see DesktopWindow), or headless (no window, a 720 x 1280 offscreen
// picture, virtual time, silent audio that only records requests) driven by a script.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "app/Application.h"
#include "backend/sdl/SdlRenderDevice.h"

struct SDL_Window;

namespace eng {

struct SdlOptions {
    bool headless = false;
    std::string scriptPath;  // "-": standard input, interactively
    // The settings file; all files are kept in its folder. Empty: in a window, the user's
    // folders (UserFolders.h); headless, nothing is kept.
    std::string settingsPath;
    // Headless, use the user's own folders as a window would (a worksheet of what a child
    // missed reads that child's progress).
    bool userFoldersHeadless = false;
    // The settings keys that belong to the device rather than a player (the language, the
    // parents' gate); in the user's folders they are kept in the configuration folder.
    std::string deviceSettingsPrefix = "device_";
    long long seed = -1;     // headless: the virtual clock's start (and so the game's seed)
    int windowWidth = 540, windowHeight = 960;
    RendererChoice renderer = RendererChoice::Auto;
    // A line per frame ("screen<TAB>milliseconds of step and drawing<TAB>pixels redrawn"); headless
    // runs then draw every frame too, so the log shows what a window would cost.
    std::string frameLogPath;
    // The desktop's name for the program (its menu entry's id), so that a Wayland desktop
    // shows the entry's icon and name for the window.
    std::string appId;
};

class SdlPlatform : public ViewProvider {
public:
    explicit SdlPlatform(SdlOptions options);
    ~SdlPlatform() override;

    // Sets up the engine (settings, audio, drawing), launches the application and runs
    // until it ends. Returns the process exit code.
    int run(Application& app);


    // Headless set-up without running a script (tests drive the director themselves).
    bool startHeadless();
    bool screenshot(const std::string& path);

    bool hasView() const override { return viewCreated_; }
    void createView(const char* title) override;

private:
    int runWindowed(Application& app);
    int runScript(Application& app);
    void setUpSettings();
    void logFrame(double seconds, bool drawn);

    SdlOptions options_;
    std::string windowPath_;  // the window's size and place
    std::unique_ptr<class DesktopWindow> desktopWindow_;
    SDL_Window* window_ = nullptr;  // desktopWindow_'s
    SdlRenderDevice* device_ = nullptr;
    std::FILE* frameLog_ = nullptr;
    bool viewCreated_ = false;
    bool sdlStarted_ = false;
};

}  // namespace eng
