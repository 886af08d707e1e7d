// A file the game needs only now and then (the Chinese face for printing), kept out of
// what a browser downloads on a first visit: fetched from the site into the file system
// when first asked for. On the desktop every such file is installed with the assets.
#pragma once
#include <string>

namespace eng {

enum class SiteFileState { Ready, Fetching, Failed };

// Asks for the site's file `url` to be at `path`: Ready once it is there, Fetching while it
// comes (ask again on a later frame), Failed when it cannot come (logged). A failed fetch
// is tried again when asked for again.
SiteFileState fetchSiteFile(const std::string& url, const std::string& path);

}  // namespace eng
