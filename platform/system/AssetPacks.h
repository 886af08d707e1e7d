// Asset folders that arrive after the start as one packed file of the site. In the browser
// a pack is fetched (then kept offline by the service worker) and unpacked into the asset
// folder; on the desktop every asset is installed with the program, so no pack is fetched.
// Each backend provides these.
#pragma once
#include <string>

namespace eng {

// Whether this platform brings asset folders in as packs at all.
bool assetPacksArriveLater();
// Starts fetching `packUrl` (relative to the site) and unpacking it into `folder` (a full
// path under the asset root); returns at once.
void fetchAssetPack(const std::string& packUrl, const std::string& folder);

}  // namespace eng
