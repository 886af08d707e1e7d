// Files that must outlive the program (the answer history) live in one folder. On the
// desktop that is the folder of the settings file and a write is durable when it returns.
// In the browser the folder is mounted on the page's IndexedDB before the program starts
// and written back by syncPersistentFiles(); only one tab at a time may write there.
#pragma once
#include <string>

namespace eng {

// The folder, ending without a slash; empty when this run keeps nothing (a headless run
// without a data folder), so callers keep such files in memory.
std::string persistentFolder();
// Where the desktop platform keeps the settings file; the browser's folder is fixed.
void setPersistentFolder(const std::string& folder);

// True where files need writing back after a change (the browser).
bool persistentFilesNeedSync();
// Writes the folder back to durable storage. In the browser one write-back runs at a time;
// a request during one is run once it ends. On the desktop it does nothing.
void syncPersistentFiles();

// False in a browser tab that another tab of the game already writes from; such a tab
// keeps its history in memory. Always true on the desktop.
bool mayWritePersistentFiles();

}  // namespace eng
