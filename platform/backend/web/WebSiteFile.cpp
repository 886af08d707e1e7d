// A file of the site fetched into the virtual file system when first asked for, and the
// site's helper programs loaded and run (TamuWeb.siteFiles in tamu_web.js keeps each
// fetch's state between frames).
#include <emscripten.h>

#include "storage/SiteFile.h"

#include <string>

namespace {
// clang-format off
EM_JS(int, tamu_fetch_site_file, (const char* url, const char* path), {
    return TamuWeb.siteFiles.fetch(UTF8ToString(url), UTF8ToString(path));
});
EM_JS(int, tamu_load_site_program, (const char* name, const char* exportName), {
    return TamuWeb.siteFiles.loadProgram(UTF8ToString(name), UTF8ToString(exportName));
});
EM_JS(void, tamu_share_with_program, (const char* name, const char* path), {
    TamuWeb.siteFiles.share(UTF8ToString(name), UTF8ToString(path));
});
EM_JS(int, tamu_run_site_program, (const char* name, const char* input, int size), {
    return TamuWeb.siteFiles.run(UTF8ToString(name), HEAPU8.subarray(input, input + size));
});
EM_JS(void, tamu_take_program_output, (char* to), { TamuWeb.siteFiles.takeOutput(to); });
// clang-format on

eng::SiteFileState stateOf(int state) {
    return state == 1 ? eng::SiteFileState::Ready : state == 0 ? eng::SiteFileState::Fetching : eng::SiteFileState::Failed;
}
}  // namespace

namespace eng {

SiteFileState fetchSiteFile(const std::string& url, const std::string& path) {
    return stateOf(tamu_fetch_site_file(url.c_str(), path.c_str()));
}

SiteFileState loadSiteProgram(const std::string& name, const std::string& exportName) {
    return stateOf(tamu_load_site_program(name.c_str(), exportName.c_str()));
}

std::optional<std::string> runSiteProgram(const std::string& name, const std::string& input,
                                          const std::vector<std::string>& shared) {
    for (const std::string& path : shared) tamu_share_with_program(name.c_str(), path.c_str());
    const int size = tamu_run_site_program(name.c_str(), input.data(), static_cast<int>(input.size()));
    if (size < 0) return std::nullopt;  // logged by the page
    std::string output(static_cast<size_t>(size), '\0');
    tamu_take_program_output(output.data());
    return output;
}

}  // namespace eng
