#include "storage/PersistentFiles.h"

#include <emscripten.h>

namespace {
// clang-format off
EM_JS(void, tamu_sync_files, (), { TamuStorage.sync(); });
EM_JS(int, tamu_may_write_files, (), { return TamuStorage.writer ? 1 : 0; });
// clang-format on
}  // namespace

namespace eng {

std::string persistentFolder() { return "/data"; }
void setPersistentFolder(const std::string&) {}
bool persistentFilesNeedSync() { return true; }
void syncPersistentFiles() { tamu_sync_files(); }
bool mayWritePersistentFiles() { return tamu_may_write_files() != 0; }

}  // namespace eng
