// The settings file on the desktop.
//
// Saving never changes the file in place: the new text goes to a temporary file of its own
// in the same folder (two instances of the game on one folder never share it), is synced
// to disk and renamed over the file, and the folder is synced so the rename itself
// survives a power loss. Readers therefore only ever see the whole old file or the whole
// new one. A save holds a lock on its temporary file while it writes, so the temporary
// files of saves that were killed (nobody holds them) are known and removed at the next
// start.
//
// Loading opens without blocking and reads only a regular file of a sane size: a pipe, a
// folder or a link to a device at the settings path is set aside and the game starts at
// once. A file that is there but cannot be read (no permission, an I/O error) holds the
// player's progress as far as anyone knows, so it is never written over during that run.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/Log.h"
#include "storage/AsideCopies.h"
#include "storage/Folders.h"
#include "storage/Settings.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr off_t kMaxFileSize = 4 << 20;   // our files are a few kilobytes
constexpr const char* kTempInfix = ".tmp.";
// A writer holds a lock on its temporary file from just after creating it until it is
// renamed, and the lock goes with the writer when it is killed. A file nobody holds is
// left over, once it is a few seconds old: the only moment a live writer does not hold
// its file is the instant between creating and locking it.
constexpr auto kLeftOverTempAge = std::chrono::seconds(5);

std::string errorText(int error = errno) { return std::strerror(error); }

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok;
}

// Reads at most `limit` + 1 bytes, so a file that grows while it is read still ends.
bool readAtMost(int fd, size_t limit, std::string& text) {
    char buffer[16384];
    while (text.size() <= limit) {
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit + 1 - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// The names in the settings file's folder.
std::vector<std::string> namesBeside(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(parentFolder(path), error))
        names.push_back(entry.path().filename().string());
    return names;
}

// rename() that fails with EEXIST instead of replacing what is at `to`.
int renameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // This system or file system cannot refuse to replace: check first instead.
    struct stat st {};
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

// Moves (or, for a file that must stay where it is, hard-links) `path` to a new aside
// name, never replacing an older copy. Returns the new name, or "" with errno set.
std::string placeAside(const std::string& path, const std::string& suffix, bool link) {
    const std::string stem = path + suffix;
    long number = nextAsideNumber(namesBeside(path), baseName(stem));
    for (int attempt = 0; attempt < 20; ++attempt, ++number) {
        const std::string target = asideName(stem, number);
        const int result = link ? ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), 0)
                                : renameNoReplace(path.c_str(), target.c_str());
        if (result == 0) return target;
        if (errno != EEXIST) return "";  // EEXIST: another instance took the name just now
    }
    return "";
}

// Keeps the newest few copies and drops the oldest, saying which.
void dropOldCopies(const std::string& path, const std::string& suffix) {
    for (const std::string& name : asideCopiesToDrop(namesBeside(path), baseName(path + suffix))) {
        const std::string copy = parentFolder(path) + "/" + name;
        std::error_code error;
        // remove() leaves a folder with anything in it alone: only files are dropped.
        if (fs::remove(copy, error))
            logInfo("removed the oldest set-aside settings copy " + copy);
        else
            logWarning("cannot remove the old settings copy " + copy + ": " + error.message());
    }
}

bool sameEntry(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

std::optional<std::string> FileSettingsStorage::load() {
    if (keepingUnreadable_) return std::nullopt;  // said once; the file is left alone
    if (!startChecked_) removeStaleTemporaryFiles();
    startChecked_ = true;
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // No such file (or a folder on the way that is not one): nothing was ever saved here.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        if (errno == ELOOP || errno == ENXIO) {
            setAside(errno == ELOOP ? "it is a loop of symbolic links" : "it is a socket or a device, not a file");
        } else {
            keepUnreadable("it cannot be opened: " + errorText());
        }
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        keepUnreadable("its type cannot be read: " + errorText(error));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        setAside(S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file");
        return std::nullopt;
    }
    if (st.st_size > kMaxFileSize) {
        ::close(fd);
        setAside("it is larger than " + std::to_string(kMaxFileSize >> 20) + " MB");
        return std::nullopt;
    }
    std::string text;
    if (!readAtMost(fd, kMaxFileSize, text)) {
        const int error = errno;
        ::close(fd);
        keepUnreadable("reading it failed: " + errorText(error));
        return std::nullopt;
    }
    ::close(fd);
    if (text.size() > static_cast<size_t>(kMaxFileSize)) {
        setAside("it grew past " + std::to_string(kMaxFileSize >> 20) + " MB while it was read");
        return std::nullopt;
    }
    return text;
}

void FileSettingsStorage::keepUnreadable(const std::string& reason) {
    keepingUnreadable_ = true;
    logError("the settings file " + path_ + " exists but " + reason +
             "; it is kept as it is, the game plays with default progress and saves nothing during this run");
    // A second name for the same file keeps it even if someone deletes the first one.
    const std::string copy = linkAside(".unreadable");
    if (!copy.empty()) logInfo("the settings file is also kept as " + copy);
}

bool FileSettingsStorage::keepCopyAside(const std::string& reason) {
    const std::string copy = linkAside(".damaged");
    if (!copy.empty()) logWarning("a copy of the settings file as it was (" + reason + ") is kept as " + copy);
    return !copy.empty();
}

std::string FileSettingsStorage::linkAside(const std::string& suffix) {
    const std::string stem = baseName(path_) + suffix;
    for (const std::string& name : namesBeside(path_)) {
        const std::string copy = parentFolder(path_) + "/" + name;
        if (asideNumber(name, stem) && sameEntry(copy, path_)) return copy;  // kept by an earlier launch already
    }
    std::string copy = placeAside(path_, suffix, true);
    if (copy.empty()) {
        logWarning("cannot keep a copy of " + path_ + " aside: " + errorText());
        return "";
    }
    dropOldCopies(path_, suffix);
    return copy;
}

bool FileSettingsStorage::save(const std::string& text) {
    if (keepingUnreadable_) {
        logError("not saving to " + path_ + ": it could not be read at start and is kept as it is");
        return false;
    }
    const std::string folder = parentFolder(path_);
    if (!makeFolders(folder)) {
        logError("cannot create the settings folder " + folder + ": " + errorText());
        return false;
    }
    std::string temp = path_ + kTempInfix + "XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        logError("cannot save the settings in " + folder + ": " + errorText());
        return false;
    }
    ::flock(fd, LOCK_EX);  // marks the file as in use (see kLeftOverTempAge)
    bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    std::string failure = ok ? std::string() : errorText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errorText();
    }
    if (ok && ::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        failure = errorText();
    }
    if (!ok) {
        logError("cannot save the settings to " + path_ + ": " + failure);
        ::unlink(temp.c_str());
        return false;
    }
    if (!syncFolder(folder)) logWarning("cannot sync the settings folder " + folder + ": " + errorText());
    return true;
}

void FileSettingsStorage::setAside(const std::string& reason) {
    const std::string suffix = ".damaged";
    std::string target = placeAside(path_, suffix, false);
    if (target.empty()) {
        logError("cannot set the settings file " + path_ + " aside (" + reason + "): " + errorText() +
                 "; the game starts from defaults and leaves it where it is");
        return;
    }
    logWarning("the settings file " + path_ + " was set aside as " + target + " (" + reason +
               "); the game starts from defaults");
    dropOldCopies(path_, suffix);
}

namespace {

// "<settings name>.tmp.XXXXXX" with the six letters or digits mkostemp() puts there.
bool isOurTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) { return std::isalnum(c); });
}

// True when `path` is a regular file of some age that no writer holds, checked on the
// file itself so that nothing else that takes its name meanwhile is judged.
bool isLeftOver(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool leftOver = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Either way from now: a clock set back must not keep a left-over file for ever.
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
    leftOver = leftOver && (age >= kLeftOverTempAge || -age >= kLeftOverTempAge) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    struct stat named {};
    // Still the same file under that name (a writer may have renamed it into place).
    leftOver = leftOver && ::lstat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino;
    if (leftOver) leftOver = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return leftOver;
}

}  // namespace

// Temporary files of saves that were killed before they renamed theirs into place.
void FileSettingsStorage::removeStaleTemporaryFiles() {
    const std::string prefix = baseName(path_) + kTempInfix;
    for (const std::string& name : namesBeside(path_)) {
        const std::string path = parentFolder(path_) + "/" + name;
        if (isOurTemporaryName(name, prefix) && isLeftOver(path)) logInfo("removed a left-over settings file " + path);
    }
}

}  // namespace eng
