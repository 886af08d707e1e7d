// Tamu: a maths practice game for young children.
//   tamu                                  play in a window
//   tamu --headless [--seed N] [--data-dir DIR] --script FILE|-
//                                         play from a script without a window
//   --assets DIR                          where the game's pictures and sounds are
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/AppDelegate.h"
#include "app/GalleryWriter.h"
#include "backend/sdl/SdlPlatform.h"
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

bool isDirectory(const std::string& p) { return access((p + "/strData.xml").c_str(), R_OK) == 0; }

std::string findAssets(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* env = std::getenv("TAMU_ASSETS"); env && *env) return env;
    std::string beside = executableDir() + "/assets";
    if (isDirectory(beside)) return beside;
#ifdef TAMU_SOURCE_ASSETS
    return TAMU_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

int usage() {
    std::cerr << "usage: tamu [--headless [--seed N] [--data-dir DIR] --script FILE|-] "
                 "[--gallery DIR] [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    eng::SdlOptions options;
    std::string assets, galleryDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") options.headless = true;
        else if (a == "--script" && value(v)) options.scriptPath = v;
        else if (a == "--seed" && value(v)) options.seed = std::atoll(v.c_str());
        else if (a == "--data-dir" && value(v)) options.settingsPath = v + "/settings.txt";
        else if (a == "--assets" && value(v)) assets = v;
        else if (a == "--gallery" && value(v)) galleryDir = v;
        else return usage();
    }
    eng::Assets::setRoot(findAssets(assets));
    if (!options.settingsPath.empty()) {
        std::string dir = options.settingsPath.substr(0, options.settingsPath.rfind('/'));
        if (access(dir.c_str(), W_OK) != 0 && mkdir(dir.c_str(), 0755) != 0 && access(dir.c_str(), W_OK) != 0) {
            std::cerr << "tamu: cannot use data folder " << dir << "\n";
            return 2;
        }
    }
    AppDelegate app;
    if (!galleryDir.empty()) {
        options.headless = true;
        eng::SdlPlatform platform(options);
        if (!platform.startHeadless()) return 2;
        return g_writeGallery(app, [&](const std::string& p) { return platform.screenshot(p); }, galleryDir);
    }
    if (options.headless && options.scriptPath.empty()) return usage();
    eng::SdlPlatform platform(options);
    return platform.run(app);
}
