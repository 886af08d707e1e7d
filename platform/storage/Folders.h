// Making the folders the game keeps its files in.
#pragma once
#include <string>

namespace eng {

// Creates `folder` and any missing parents (a new data folder on a first launch). False,
// with errno set, when something on the way is not a folder or cannot be created.
bool makeFolders(const std::string& folder);

// The folder part of a file's path: "a/b" for "a/b/c", "." for "c", "/" for "/c".
std::string parentFolder(const std::string& path);

}  // namespace eng
