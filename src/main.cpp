// Tamu: a maths practice game for young children.
//   tamu                                  play in a window
//   tamu --headless [--seed N] [--data-dir DIR] --script FILE|-
//                                         play from a script without a window
//   --assets DIR                          where the game's pictures and sounds are
//   tamu --help                           every option (app/CommandLine.h reads them)
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/GalleryWriter.h"
#include "base/Log.h"
#include "worksheet/WorksheetFile.h"
#include "backend/sdl/SdlPlatform.h"
#include "data/AnswerHistory.h"
#include "resources/AssetLocation.h"
#include "resources/Assets.h"

namespace {

std::string executableDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = 0;
    std::string p(buf);
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

// --assets, then $TAMU_ASSETS, then the places an installed or built game keeps them.
std::string findAssets(const std::string& given) {
    eng::AssetPlaces places = eng::AssetPlaces::fromEnvironment("TAMU_ASSETS");
    places.given = given;
    places.programDir = executableDir();
    places.dataName = "tamu";
#ifdef TAMU_SOURCE_ASSETS
    places.buildDir = TAMU_BUILD_PROGRAM_DIR;
    places.sourceAssets = TAMU_SOURCE_ASSETS;
#endif
    return eng::findAssetRoot(places, "strData.xml");
}

// tamu --worksheet: launched headless as the game is, then the sheet written. A sheet of
// what a child missed reads the child's own progress (the user's data folder unless
// --data-dir names another).
int writeWorksheet(const CommandLine& cl, eng::SdlOptions options, AppDelegate& app) {
    options.headless = true;
    if (cl.missedProfile >= 0) options.userFoldersHeadless = true;
    eng::SdlPlatform platform(options);
    if (!platform.startHeadless()) {
        std::cerr << "tamu: cannot start SDL\n";
        return 2;
    }
    app.applicationDidFinishLaunching();
    WorksheetOrder order;
    order.grade = cl.worksheetGrade;
    order.chapter = cl.worksheetChapter;
    order.pages = cl.worksheetPages;
    order.seed = cl.seed >= 0 ? cl.seed : static_cast<long long>(std::time(nullptr)) % 1000000;
    order.missedProfile = cl.missedProfile;
    order.answerKey = cl.answerKey;
    order.language = cl.worksheetLanguage;
    std::string why = g_writeWorksheetFile(order, cl.worksheetOut, static_cast<int64_t>(std::time(nullptr)));
    if (!why.empty()) {
        std::cerr << "tamu: " << why << "\n";
        return 1;
    }
    std::cout << cl.worksheetOut << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl = g_parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.action) {
        case CommandLine::Action::Help: std::cout << g_usageText(); return 0;
        case CommandLine::Action::Version: std::cout << g_versionText(); return 0;
        case CommandLine::Action::Error: std::cerr << "tamu: " << cl.error << "\n"; return 2;
        case CommandLine::Action::Play: break;
    }
    eng::SdlOptions options;
    options.headless = cl.headless;
    options.appId = "org.tamu.Tamu";
    options.scriptPath = cl.scriptPath;
    options.seed = cl.seed;
    if (!cl.dataDir.empty()) options.settingsPath = cl.dataDir + "/settings.txt";
    options.frameLogPath = cl.frameLogPath;
    // The flag wins over the environment.
    std::string renderer = cl.renderer;
    if (const char* env = std::getenv("TAMU_RENDERER"); renderer.empty() && env && *env) renderer = env;
    if (!renderer.empty() && !eng::parseRendererChoice(renderer, options.renderer))
        std::cerr << "tamu: TAMU_RENDERER=" << renderer << " is not auto, accelerated or software; choosing by itself\n";
    const std::string& assets = cl.assets;
    const std::string& galleryDir = cl.galleryDir;
    // Without its pictures, sounds and texts the game cannot start: the log said where
    // it looked.
    std::string assetRoot = findAssets(assets);
    if (assetRoot.empty()) return 2;
    eng::Assets::setRoot(assetRoot);
    // The data folder is made at the first save. One that cannot be written does not stop
    // the game: the store logs that progress is not saved and tries again at every save.
    AppDelegate app;
    if (!galleryDir.empty()) {
        options.headless = true;
        eng::SdlPlatform platform(options);
        if (!platform.startHeadless()) return 2;
        return g_writeGallery(app, [&](const std::string& p) { return platform.screenshot(p); }, galleryDir);
    }
    if (cl.worksheet) return writeWorksheet(cl, options, app);
    eng::SdlPlatform platform(options);
    int status = platform.run(app);
    g_closeAnswerHistory();  // answers still in memory get a last chance at the file
    return status;
}
