// Tamu in a browser tab: the assets are preloaded into the virtual file system under
// /assets, and the web platform runs the game from the browser's frame loop.
#include "app/AppDelegate.h"
#include "backend/web/WebPlatform.h"
#include "resources/Assets.h"

int main() {
    // Both outlive main: the browser keeps calling the frame loop after it returns.
    static AppDelegate app;
    static eng::WebPlatform platform("/assets");
    eng::Assets::setRoot("/assets");
    platform.run(app);
    return 0;
}
