// The desktop installs every file with the assets: one that is missing is missing.
#include <filesystem>

#include "base/Log.h"
#include "storage/SiteFile.h"

namespace eng {

SiteFileState fetchSiteFile(const std::string& url, const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return SiteFileState::Ready;
    logWarning("no file " + path + " (" + url + " is installed with the assets)");
    return SiteFileState::Failed;
}

}  // namespace eng
