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

// A download gathered a piece at a time, for files too big to build in memory first: the
// pieces wait outside the program's heap (as the browser's own bytes) until
// finishDownload() offers them as one file. One at a time; beginDownload() drops any
// unfinished one. All false where there are no downloads.
bool beginDownload();
bool appendToDownload(const std::string& bytes);
bool finishDownload(const std::string& fileName, const std::string& mimeType);
void abandonDownload();

}  // namespace eng
