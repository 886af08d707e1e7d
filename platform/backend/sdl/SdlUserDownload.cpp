// The desktop has no downloads: the game writes exported files into a folder itself.
#include "storage/UserDownload.h"

namespace eng {

bool downloadsOffered() { return false; }
bool offerDownload(const std::string&, const std::string&, const std::string&) { return false; }
bool beginDownload() { return false; }
bool appendToDownload(const std::string&) { return false; }
bool finishDownload(const std::string&, const std::string&) { return false; }
void abandonDownload() {}

}  // namespace eng
