// Where the desktop game keeps its files by default, after the XDG base directories:
//   $XDG_DATA_HOME/tamu/    (~/.local/share/tamu/) the children's progress (settings.txt)
//                           and their answers (history.db)
//   $XDG_CONFIG_HOME/tamu/  (~/.config/tamu/) what belongs to the device: the window's
//                           place (window.txt) and the device's settings (settings.txt)
// Earlier versions kept everything in ~/.local/share/Tamu/tamu/. That folder is moved
// once, file by file: each is copied, the copy read back and compared, and only when every
// file has arrived are the old ones removed. If anything fails the old folder stays as it
// was and is used as the data folder.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace eng {

struct UserFolders {
    std::string data;    // progress and answers
    std::string config;  // the window and the device's settings
    std::string old;     // where earlier versions kept all of it
};

// Reads an environment variable (getenv, or a table in tests); null when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The folders for the program `name`; nullopt when neither the XDG variables (absolute
// paths only: XDG ignores relative ones) nor $HOME say where they are.
std::optional<UserFolders> userFolders(const std::string& name, const std::string& oldName,
                                       const EnvironmentLookup& env);

// Moves the old folder's files into the new folders (window files to `config`, the rest
// to `data`) unless the data folder already holds progress or answers. The data folder
// to use: `data`, or `old` when the move could not be finished.
std::string moveOldDataFolder(const UserFolders& folders);

}  // namespace eng
