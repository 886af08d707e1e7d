// The desktop installs every file with the assets (one that is missing is missing), and
// has no helper programs: the game does their work itself.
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

SiteFileState loadSiteProgram(const std::string& name, const std::string&) {
    logWarning("no helper program " + name + " on the desktop");
    return SiteFileState::Failed;
}

std::optional<std::string> runSiteProgram(const std::string& name, const std::string&, const std::vector<std::string>&) {
    logWarning("no helper program " + name + " on the desktop");
    return std::nullopt;
}

}  // namespace eng
