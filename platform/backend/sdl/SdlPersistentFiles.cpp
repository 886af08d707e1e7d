// On the desktop files are written straight to the user's data folder: nothing to sync,
// and each process opens its own database connection (SQLite locks the file).
#include "storage/PersistentFiles.h"

namespace eng {

std::string persistentFolder() { return {}; }
void syncPersistentFiles() {}
bool mayWritePersistentFiles() { return true; }

}  // namespace eng
