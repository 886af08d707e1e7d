// Finds the folder a program's assets live in, in this order:
//   1. the folder given on the command line (--assets), then $TAMU_ASSETS-style variable:
//      the user asked for these, so no other place is tried instead;
//   2. the source tree's assets, when the program runs from its own build folder;
//   3. beside the program ("assets/") and, installed, "../share/NAME" from the program;
//   4. NAME under $XDG_DATA_HOME and each folder of $XDG_DATA_DIRS (defaults
//      ~/.local/share and /usr/local/share:/usr/share), so a copy of the program moved
//      elsewhere still finds the installed assets.
// A folder counts as an asset root when it holds the marker file (the game's text table).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct AssetPlaces {
    std::string given;          // from the command line
    std::string fromVariable;   // from the environment variable that names the folder
    std::string programDir;     // where the running program file is
    std::string buildDir;       // the build folder's program folder, and the source tree's
    std::string sourceAssets;   //   assets it uses ("" when not built from a tree)
    std::string dataName;       // the folder name under share/ ("tamu")
    std::string xdgDataHome, xdgDataDirs, home;

    // The environment's part filled in from the process (variable, XDG folders, $HOME).
    static AssetPlaces fromEnvironment(const char* variable);
};

// Every place looked at, in order (without the command-line and variable ones).
std::vector<std::string> assetCandidates(const AssetPlaces& places);

// The asset root to use; "" when there is none (the folder asked for has no marker, or
// no place has one), after an error that says where it looked.
std::string findAssetRoot(const AssetPlaces& places, const std::string& marker);

}  // namespace eng
