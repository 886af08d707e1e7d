// What the page calls in the program (see tamu_app.js): the history's back as the game's
// back key, and for browser tests the scene as the driver's dump prints it and, on a page
// driven by a test (virtual clock), the passing of time in whole frames.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "app/ScriptDriver.h"
#include "backend/web/WebTextInput.h"
#include "base/Clock.h"
#include "scene/Director.h"

// The system back gesture or the browser's back button.
extern "C" EMSCRIPTEN_KEEPALIVE void tamuWebBack() { eng::Director::instance().keyReleased(eng::KeyCode::Back); }

// Read-only: the running scene as JSON lines, then {"end":true} (what `dump` prints).
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamuWebDump() {
    static std::string text;
    std::ostringstream out;
    eng::dumpSceneTree(eng::Director::instance().runningScene(), out);
    text = out.str();
    return text.c_str();
}

// Moves a driven page's clock on as the driver's `wait` does, then draws the frame. While
// pictures are being decoded it stops and returns the seconds still to wait (-1 when only
// the drawing is left), and the page calls again once they are in (tamu_app.js); 0 when
// done. Does nothing on a page that runs on real time.
extern "C" EMSCRIPTEN_KEEPALIVE double tamuWebWait(double seconds) {
    if (!eng::isVirtualClock() || !(seconds >= 0) || seconds > 3600) return 0;
    eng::Director& director = eng::Director::instance();
    eng::RenderDevice* device = director.renderDevice();
    auto pending = [&] { return device && device->picturesPending(); };
    long frames = long(seconds / eng::ScriptDriver::kFrame + 0.5);
    for (long i = 0; i < frames && !director.isEnded(); ++i) {
        if (pending()) return double(frames - i) * eng::ScriptDriver::kFrame;
        director.step(float(eng::ScriptDriver::kFrame));
    }
    if (director.isEnded()) return 0;
    eng::syncTextInput();  // a screen that began or ended typing has the page's text input follow at once
    if (pending()) return -1;
    director.drawFrame();
    return 0;
}
