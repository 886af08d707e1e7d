#include "resources/AssetLocation.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "base/Log.h"

namespace eng {

namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// "a/b/" and "a/b" name the same folder.
std::string trimmed(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// The folders of a colon-separated list; relative entries are ignored, as the XDG base
// directory rules ask.
std::vector<std::string> absoluteFolders(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ':'))
        if (!item.empty() && item[0] == '/') out.push_back(trimmed(item));
    return out;
}
}  // namespace

AssetPlaces AssetPlaces::fromEnvironment(const char* variable) {
    AssetPlaces p;
    p.fromVariable = env(variable);
    p.xdgDataHome = env("XDG_DATA_HOME");
    p.xdgDataDirs = env("XDG_DATA_DIRS");
    p.home = env("HOME");
    return p;
}

std::vector<std::string> assetCandidates(const AssetPlaces& p) {
    std::vector<std::string> out;
    std::string program = trimmed(p.programDir);
    if (!p.sourceAssets.empty() && !program.empty() && program == trimmed(p.buildDir)) out.push_back(p.sourceAssets);
    if (!program.empty()) {
        out.push_back(program + "/assets");
        out.push_back(program + "/../share/" + p.dataName);
    }
    std::vector<std::string> home = absoluteFolders(p.xdgDataHome);
    if (home.empty() && !p.home.empty()) home.push_back(trimmed(p.home) + "/.local/share");
    std::vector<std::string> dirs = absoluteFolders(p.xdgDataDirs);
    if (dirs.empty()) dirs = {"/usr/local/share", "/usr/share"};
    for (const auto* list : {&home, &dirs})
        for (const std::string& d : *list) out.push_back(d + "/" + p.dataName);
    return out;
}

std::string findAssetRoot(const AssetPlaces& p, const std::string& marker) {
    auto holdsAssets = [&](const std::string& dir) { return access((dir + "/" + marker).c_str(), R_OK) == 0; };
    for (const std::string* chosen : {&p.given, &p.fromVariable}) {
        if (chosen->empty()) continue;
        if (holdsAssets(*chosen)) return *chosen;
        logError("assets: " + *chosen + " has no " + marker + "; give the folder that holds the game's assets");
        return "";
    }
    std::vector<std::string> candidates = assetCandidates(p);
    for (const std::string& dir : candidates)
        if (holdsAssets(dir)) return dir;
    std::string looked;
    for (const std::string& dir : candidates) looked += " " + dir;
    logError("assets: none found (looked in" + looked + "); give the folder with --assets");
    return "";
}

}  // namespace eng
