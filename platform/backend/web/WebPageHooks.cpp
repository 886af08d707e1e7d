// What the page calls in the program (see tamu_app.js): the history's back as the game's
// back key, and for browser tests the scene as the driver's dump prints it and, on a page
// driven by a test (virtual clock), the passing of time in whole frames.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "app/ScriptDriver.h"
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

// Moves a driven page's clock on as the driver's `wait` does, then draws the frame. Does
// nothing on a page that runs on real time.
extern "C" EMSCRIPTEN_KEEPALIVE void tamuWebWait(double seconds) {
    if (!eng::isVirtualClock() || !(seconds >= 0) || seconds > 3600) return;
    eng::Director& director = eng::Director::instance();
    long frames = long(seconds / eng::ScriptDriver::kFrame + 0.5);
    for (long i = 0; i < frames && !director.isEnded(); ++i) director.step(float(eng::ScriptDriver::kFrame));
    if (!director.isEnded()) director.drawFrame();
}
