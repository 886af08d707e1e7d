// Handing a file the user asked for (the parents' CSV export) to the user. In the browser
// it becomes a download the browser saves where the user keeps downloads; the desktop has
// no downloads and writes such files into the user's documents folder itself.
#pragma once
#include <string>

namespace eng {

// True where files are handed over as downloads (the browser).
bool downloadsOffered();
// Offers `contents` as a download called `fileName`; false where there are none.
bool offerDownload(const std::string& fileName, const std::string& contents, const std::string& mimeType);

}  // namespace eng
