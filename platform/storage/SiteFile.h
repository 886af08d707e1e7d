// Files and helper programs the game needs only now and then (the Chinese face for
// printing, the PDF writer), kept out of what a browser downloads on a first visit:
// fetched from the site when first asked for. On the desktop every such file is
// installed with the assets, and the game does such work itself.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class SiteFileState { Ready, Fetching, Failed };

// Asks for the site's file `url` to be at `path`: Ready once it is there, Fetching while it
// comes (ask again on a later frame), Failed when it cannot come (logged). A failed fetch
// is tried again when asked for again.
SiteFileState fetchSiteFile(const std::string& url, const std::string& path);

// A helper program of the site: `name`.js, a WebAssembly program built with
// -sMODULARIZE under the export name `exportName`, whose function tamuRun(input, size,
// &output) turns bytes into bytes (the size written, or below 0 when it failed). Asked
// for as fetchSiteFile is; never Ready where there are none (the desktop).
SiteFileState loadSiteProgram(const std::string& name, const std::string& exportName);
// Runs the loaded program on `input`, the game's files `shared` copied into its own file
// system first (at the same paths); nullopt (logged) when it failed or is not loaded.
std::optional<std::string> runSiteProgram(const std::string& name, const std::string& input,
                                          const std::vector<std::string>& shared);

}  // namespace eng
