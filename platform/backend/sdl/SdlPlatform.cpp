#include "backend/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/Engine.h"
#include "app/ScriptDriver.h"
#include "audio/Audio.h"
#include "backend/sdl/DesktopWindow.h"
#include "backend/sdl/SdlAudioDevice.h"
#include "backend/sdl/SdlKeyboard.h"
#include "backend/sdl/SdlRenderDevice.h"
#include "backend/sdl/SpeechDispatcherVoice.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "resources/Assets.h"
#include "resources/TextureCache.h"
#include "scene/Director.h"
#include "storage/Folders.h"
#include "storage/PersistentFiles.h"
#include "storage/Settings.h"
#include "storage/UserFolders.h"

namespace eng {

namespace {
// Set while the program loads, before main: the start of "time to the first frame".
const auto kProgramStart = std::chrono::steady_clock::now();

constexpr long long kDefaultHeadlessSeed = 1767225600;  // 2026-01-01 00:00 UTC

// Headless runs without --data-dir keep their settings in memory, so a script never
// touches the progress of whoever plays on this machine.
class MemorySettingsStorage : public SettingsStorage {
public:
    std::optional<std::string> load() override { return std::nullopt; }
    bool save(const std::string&) override { return true; }
    void setAside(const std::string&) override {}
};
}  // namespace

SdlPlatform::SdlPlatform(SdlOptions options) : options_(std::move(options)) {
#ifdef __GLIBC__
    // Pictures are large blocks that come and go with their screens. By default glibc
    // raises its mmap threshold each time such a block is freed, so the next ones land in
    // the heap, which then fragments and stays as large as the most it ever held (12 MB
    // more at the peak of the scripted play). A fixed threshold keeps every block of
    // 128 KB or more in a mapping of its own, handed back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

SdlPlatform::~SdlPlatform() {
    Director::instance().reset();
    Director::instance().setRenderDevice(nullptr);
    Audio::instance().setDeviceVoice(nullptr);
    Audio::instance().setDevice(nullptr);
    setViewProvider(nullptr);
    delete device_;
    if (frameLog_) std::fclose(frameLog_);
    desktopWindow_.reset();  // closes the window
    if (sdlStarted_) {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
}

void SdlPlatform::setUpSettings() {
    std::string path = options_.settingsPath;
    if (path.empty() && options_.headless && !options_.userFoldersHeadless) {
        Settings::instance().attach(std::make_unique<MemorySettingsStorage>());
        setPersistentFolder("");
        return;
    }
    std::optional<UserFolders> folders;
    if (path.empty()) {
        folders = userFolders("tamu", "Tamu/tamu", [](const char* name) { return std::getenv(name); });
        if (!folders)
            logWarning("no folder for the progress is known (neither XDG_DATA_HOME nor HOME is set); it is kept in "
                       "the current folder, or start the game with --data-dir DIR");
    }
    std::string dataFolder, configFolder;
    if (folders) {
        dataFolder = moveOldDataFolder(*folders);
        configFolder = folders->config;
        path = dataFolder + "/settings.txt";
    } else {
        // A settings file named on the command line (or none known): everything is kept
        // in its folder.
        if (path.empty()) path = "./settings.txt";
        dataFolder = configFolder = parentFolder(path);
    }
    // The folders are made before anything opens a file in them: the answer history opens
    // its database long before the first save of the settings would make its folder.
    for (const std::string& folder : {dataFolder, configFolder})
        if (!makeFolders(folder))
            logError("cannot create the folder " + folder + ": " + std::strerror(errno) +
                     "; the game goes on, keeping in memory what cannot be saved there");
    windowPath_ = configFolder + "/window.txt";
    setPersistentFolder(dataFolder);
    auto progress = std::make_unique<FileSettingsStorage>(path);
    if (folders)
        Settings::instance().attach(std::move(progress), std::make_unique<FileSettingsStorage>(configFolder + "/settings.txt"),
                                    options_.deviceSettingsPrefix);
    else
        Settings::instance().attach(std::move(progress));
}

void SdlPlatform::createView(const char* title) {
    if (viewCreated_) return;
    if (options_.headless) {
        device_ = new SdlRenderDevice(720, 1280);
    } else {
        desktopWindow_ = std::make_unique<DesktopWindow>(windowPath_);
        window_ = desktopWindow_->open(title, options_.windowWidth, options_.windowHeight,
                                       Assets::fullPath("icons/tamu-64.png"));
        if (!window_) {
            logError(std::string("cannot open a window: ") + SDL_GetError());
            return;
        }
        device_ = new SdlRenderDevice(window_, options_.renderer);
    }
    viewCreated_ = device_ && device_->ok();
    Director::instance().setRenderDevice(device_);
}

bool SdlPlatform::startHeadless() {
    options_.headless = true;
    if (!sdlStarted_) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_Init(0) != 0) return false;
        sdlStarted_ = true;
    }
    useVirtualClock(options_.seed >= 0 ? options_.seed : kDefaultHeadlessSeed);
    setViewProvider(this);
    setUpSettings();
    Audio::instance().setDevice(nullptr);  // requests are recorded, nothing plays
    return true;
}

bool SdlPlatform::screenshot(const std::string& path) {
    if (!device_) return false;
    Director::instance().drawFrame();
    return device_->saveScreenshot(path);
}

int SdlPlatform::run(Application& app) {
    if (options_.headless) {
        if (!startHeadless()) {
            std::cerr << "tamu: cannot start SDL: " << SDL_GetError() << "\n";
            return 2;
        }
        return runScript(app);
    }
    return runWindowed(app);
}

// The screen a frame belongs to: the class of the running scene's first layer.
static std::string screenName() {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return "none";
    return scene->children().empty() ? scene->className() : scene->children().front()->className();
}

// One line a draw command of the frame drawn last: picture file ("-" for a fill or a
// text), the corners, the texture coordinates and the colour.
static bool writeDrawList(const std::string& path) {
    Director::instance().drawFrame();
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    for (const DrawCommand& c : Director::instance().lastFrameCommands()) {
        std::string name = TextureCache::instance().nameOf(c.texture);
        std::fprintf(f, "%s", name.empty() ? "-" : Assets::fullPath(name).c_str());
        for (const Vec2& p : c.quad.corner) std::fprintf(f, " %.2f %.2f", p.x, p.y);
        for (const Vec2& t : c.uv) std::fprintf(f, " %.5f %.5f", t.x, t.y);
        std::fprintf(f, " %d %d %d %d\n", c.color.r, c.color.g, c.color.b, c.color.a);
    }
    return std::fclose(f) == 0;
}

void SdlPlatform::logFrame(double seconds, bool drawn) {
    if (!frameLog_) return;
    double pixels = 0;
    if (drawn)
        for (const Rect& r : Director::instance().lastChangedAreas()) pixels += double(r.size.width) * r.size.height;
    std::fprintf(frameLog_, "%s\t%.3f\t%.0f\n", screenName().c_str(), seconds * 1000, pixels);
}

int SdlPlatform::runScript(Application& app) {
    app.applicationDidFinishLaunching();
    if (!viewCreated_) createView("Tamu");
    ScriptDriver driver(app, [this](const std::string& p) { return screenshot(p); }, std::cout);
    driver.setDrawListFunction([](const std::string& p) { return writeDrawList(p); });
    if (!options_.frameLogPath.empty()) {
        frameLog_ = std::fopen(options_.frameLogPath.c_str(), "w");
        if (!frameLog_) logError("cannot write the frame log " + options_.frameLogPath);
        else std::setvbuf(frameLog_, nullptr, _IOLBF, 0);
        // Every stepped frame is drawn, as a window would, and timed.
        driver.setStepFunction([this](float dt) {
            const Uint64 start = SDL_GetPerformanceCounter();
            Director::instance().step(dt);
            bool drawn = Director::instance().drawChangedFrame();
            logFrame(double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency()), drawn);
        });
    }
    int failures = 0;
    if (options_.scriptPath == "-") {
        failures = driver.runStream(std::cin, true);
    } else {
        std::ifstream in(options_.scriptPath);
        if (!in) {
            std::cerr << "tamu: cannot read script " << options_.scriptPath << "\n";
            return 2;
        }
        failures = driver.runStream(in, false);
    }
    Settings::instance().flush();
    return failures ? 1 : 0;
}

// SDL quietly falls back to a driver that draws nowhere when no display answers; the game
// would then run invisibly for ever. Those drivers count only when asked for by name.
static bool windowDriverIsUsable(const char* driver) {
    if (!driver) return false;
    std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

int SdlPlatform::runWindowed(Application& app) {
    if (!options_.appId.empty()) setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.appId.c_str(), 0);
    bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (started) sdlStarted_ = true;
    if (!started || !windowDriverIsUsable(SDL_GetCurrentVideoDriver())) {
        std::cerr << "tamu: no display to open a window on ("
                  << (started ? std::string("only SDL's ") + SDL_GetCurrentVideoDriver() + " driver answered"
                              : std::string(SDL_GetError()))
                  << ").\n"
                  << "Run it headless instead, for example:\n"
                  << "  tamu --headless --script play.txt     (commands: wait, tap, drag, back, type, key, shot, dump)\n"
                  << "  echo 'wait 1' | tamu --headless --script -\n";
        return 2;
    }
    setViewProvider(this);
    setUpSettings();
    auto audio = std::make_unique<SdlAudioDevice>();
    if (audio->ok()) {
        Audio::instance().setDevice(std::move(audio));
        Engine::instance().useDeviceVoice(std::make_unique<SpeechDispatcherVoice>());
    }

    app.applicationDidFinishLaunching();
    if (!viewCreated_) createView("Tamu");
    if (!viewCreated_) {
        std::cerr << "tamu: cannot open a window; try --headless\n";
        return 2;
    }
    if (!options_.frameLogPath.empty()) frameLog_ = std::fopen(options_.frameLogPath.c_str(), "w");
    if (frameLog_) std::setvbuf(frameLog_, nullptr, _IOLBF, 0);
    bool firstFrame = true;
    Director& director = Director::instance();
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    bool mouseDown = false;
    auto toDesign = [&](int x, int y) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        Size fb = device_->framebufferSize();
        return director.pixelsToDesign(Vec2(float(x) * fb.width / float(ww), float(y) * fb.height / float(wh)));
    };
    // SDL starts with text input on; it is on only while a screen takes typed text, so an
    // input method or an on-screen keyboard shows only then.
    SDL_StopTextInput();
    bool textInputOn = false;
    // The input method's candidates open under the field being typed in, in window units.
    Rect placed;
    auto placeTextInput = [&](const Rect& area) {
        if (area == placed || area.size.width <= 0) return;
        placed = area;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Size fb = device_->framebufferSize();
        const Transform toPixels = director.designToPixels();
        const Vec2 a = toPixels.apply(area.origin), b = toPixels.apply(area.origin + Vec2(area.size.width, area.size.height));
        const float kx = float(ww) / std::max(1.0f, fb.width), ky = float(wh) / std::max(1.0f, fb.height);
        SDL_Rect r{int(std::min(a.x, b.x) * kx), int(std::min(a.y, b.y) * ky), int(std::abs(b.x - a.x) * kx),
                   int(std::abs(b.y - a.y) * ky)};
        SDL_SetTextInputRect(&r);
    };
    // The frame log times frames as someone watching the window would: from the end of one
    // presented frame to the end of the next, less the time the loop slept, so input
    // handling and callbacks on frames that drew nothing count towards the next one.
    Uint64 lastPresent = last;
    double slept = 0;
    while (!director.isEnded()) {
        if (director.wantsTextInput() != textInputOn) {
            textInputOn = !textInputOn;
            if (textInputOn) SDL_StartTextInput();
            else SDL_StopTextInput();
        }
        if (textInputOn) placeTextInput(director.textArea());
        // Nothing is drawn while nothing can change: the loop sleeps until the next input
        // or the next scheduled callback (in the background, until the next input).
        double idle = director.isAnimating() ? director.timeToNextChange() : 0.1;
        SDL_Event e;
        bool waited = false;
        if (idle > 0) {
            int ms = idle > 1e6 ? -1 : int(std::ceil(idle * 1000));
            const Uint64 sleepStart = SDL_GetPerformanceCounter();
            waited = ms < 0 ? SDL_WaitEvent(&e) == 1 : SDL_WaitEventTimeout(&e, ms) == 1;
            slept += double(SDL_GetPerformanceCounter() - sleepStart) / double(freq);
        }
        while (waited || SDL_PollEvent(&e)) {
            waited = false;
            desktopWindow_->handle(e);
            switch (e.type) {
                case SDL_QUIT: director.end(); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        mouseDown = true;
                        director.touchBegan(0, toDesign(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown) director.touchMoved(0, toDesign(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                        mouseDown = false;
                        director.touchEnded(0, toDesign(e.button.x, e.button.y));
                    }
                    break;
                case SDL_TEXTINPUT:
                case SDL_TEXTEDITING:
                case SDL_KEYDOWN:
                case SDL_KEYUP: handleKeyboardEvent(e, director); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app.applicationDidEnterBackground();
                    else if (e.window.event == SDL_WINDOWEVENT_RESTORED) app.applicationWillEnterForeground();
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED)
                        director.invalidateFrame();
                    break;
                default: break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / double(freq);
        last = now;
        if (!director.isAnimating()) continue;
        // A long sleep is real time the scheduled callbacks must see; only a stall while
        // animating is cut short, so a slow frame never makes things jump.
        director.step(float(std::clamp(dt, 0.0, std::max(0.1, std::min(idle, 1e6) + 0.1))));
        bool drawn = director.drawChangedFrame();
        if (drawn && firstFrame) {
            firstFrame = false;
            auto since = std::chrono::steady_clock::now() - kProgramStart;
            logInfo("first frame on screen " +
                    std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) +
                    " ms after the program started");
        }
        const Uint64 end = SDL_GetPerformanceCounter();
        double spent = double(end - now) / double(freq);
        if (drawn) {
            logFrame(double(end - lastPresent) / double(freq) - slept, true);
            lastPresent = end;
            slept = 0;
        }
        if (director.timeToNextChange() > 0) continue;
        double wait = director.frameInterval() - spent;
        if (wait > 0.001) {
            SDL_Delay(Uint32(wait * 1000));
            slept += double(SDL_GetPerformanceCounter() - end) / double(freq);
        }
    }
    Settings::instance().flush();
    desktopWindow_->save();
    return 0;
}

}  // namespace eng
