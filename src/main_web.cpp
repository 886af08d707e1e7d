// Tamu in a browser tab: the assets are preloaded into the virtual file system under
// /assets, and the web platform runs the game from the browser's frame loop.
#include <emscripten.h>

#include "app/AppDelegate.h"
#include "backend/web/WebPlatform.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "resources/Assets.h"

// Read-only, for the browser tests: how many answers the playing child has kept.
extern "C" EMSCRIPTEN_KEEPALIVE int tamuWebAnswerCount() {
    return g_answerHistory().answerCount(g_currentProfile().id);
}

int main() {
    // Both outlive main: the browser keeps calling the frame loop after it returns.
    static AppDelegate app;
    static eng::WebPlatform platform("/assets");
    eng::Assets::setRoot("/assets");
    platform.run(app);
    return 0;
}
