// Runs an Application in a browser tab: the canvas fills the window (the engine
// letter-boxes the portrait design area), mouse and touch on the canvas are touches,
// Escape and Backspace are the back key, a hidden tab is the background. Frames come from
// requestAnimationFrame through emscripten_set_main_loop.
//
// Start-up waits for the fonts of the preloaded files to be loaded, then launches the
// application. Pictures are decoded when the engine asks for them (the browser only
// decodes asynchronously): while any is being decoded the platform draws nothing and moves
// no time on, so the title's first frame, and every screen, shows with its pictures.
//
// The page's history gives the game its back key and the quit hands back to the browser
// (tamu_app.js). For browser tests the page gets window.tamuReady (true once the first
// screen has been drawn), Module.tamuSceneClass() (the class of the running scene's first
// child), Module.tamuDump() and, opened with ?driven=SEED, a virtual clock that only
// Module.tamuWait(seconds) moves on.
#pragma once
#include <string>

#include "app/Application.h"
#include "base/Geometry.h"

namespace eng {

class WebRenderDevice;

class WebPlatform : public ViewProvider {
public:
    explicit WebPlatform(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

    // Never returns to the caller's stack: the browser's event loop runs the frames. The
    // platform and the application must outlive main (keep them static).
    void run(Application& app);

    bool hasView() const override { return device_ != nullptr; }
    void createView(const char* title) override;

private:
    static void frame(void* self);
    void tick();
    void launch();
    void installInput();
    Vec2 toDesign(double cssX, double cssY) const;

    std::string assetRoot_;
    Application* app_ = nullptr;
    WebRenderDevice* device_ = nullptr;
    bool launched_ = false;
    bool driven_ = false;
    bool mouseDown_ = false;
    bool hidden_ = false;
    double lastTime_ = 0;
    Size lastCanvas_;  // the canvas size of the frame drawn last
    unsigned framesShown_ = 0;

    friend struct WebInput;
};

}  // namespace eng
