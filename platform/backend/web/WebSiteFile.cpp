// A file of the site fetched into the virtual file system when first asked for
// (TamuWeb.siteFiles in tamu_web.js keeps each fetch's state between frames).
#include <emscripten.h>

#include "storage/SiteFile.h"

namespace {
// clang-format off
EM_JS(int, tamu_fetch_site_file, (const char* url, const char* path), {
    return TamuWeb.siteFiles.fetch(UTF8ToString(url), UTF8ToString(path));
});
// clang-format on
}  // namespace

namespace eng {

SiteFileState fetchSiteFile(const std::string& url, const std::string& path) {
    switch (tamu_fetch_site_file(url.c_str(), path.c_str())) {
        case 1: return SiteFileState::Ready;
        case 0: return SiteFileState::Fetching;
        default: return SiteFileState::Failed;
    }
}

}  // namespace eng
