// On the desktop files are written straight to the user's data folder: nothing to sync,
// and each process opens its own database connection (SQLite locks the file).
#include "storage/PersistentFiles.h"

namespace eng {
namespace {
std::string& folder() {
    static std::string path;
    return path;
}
}  // namespace

std::string persistentFolder() { return folder(); }
void setPersistentFolder(const std::string& path) { folder() = path; }
bool persistentFilesNeedSync() { return false; }
void syncPersistentFiles() {}
bool mayWritePersistentFiles() { return true; }

}  // namespace eng
