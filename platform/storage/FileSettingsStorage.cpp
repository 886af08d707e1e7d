// The settings file on the desktop. A save never changes the file in place: the new text
// goes to "<path>.tmp", is synced to disk and then renamed over the file, and the folder
// is synced so the rename itself survives a power loss. Readers therefore only ever see
// the whole old file or the whole new one.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"
#include "storage/Settings.h"

namespace eng {
namespace {

std::string errorText() { return std::strerror(errno); }

std::string parentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Creates the folder and any missing parents (the user's data folder on a first launch).
bool makeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    std::string parent = parentFolder(folder);
    if (parent != folder && !makeFolders(parent)) return false;
    return ::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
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

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::optional<std::string> FileSettingsStorage::load() {
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) logError("cannot read the settings file " + path_ + ": " + errorText());
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            logError("cannot read the settings file " + path_ + ": " + errorText());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

bool FileSettingsStorage::save(const std::string& text) {
    const std::string folder = parentFolder(path_);
    if (!makeFolders(folder)) {
        logError("cannot create the settings folder " + folder + ": " + errorText());
        return false;
    }
    const std::string temp = path_ + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("cannot write " + temp + ": " + errorText());
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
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
    // Keep every damaged copy: "<path>.damaged", then "<path>.damaged.1", ".2", ...
    std::string target = path_ + ".damaged";
    for (int n = 1; fileExists(target) && n < 1000; ++n) target = path_ + ".damaged." + std::to_string(n);
    if (::rename(path_.c_str(), target.c_str()) != 0) {
        logError("cannot set the damaged settings file " + path_ + " aside: " + errorText());
        return;
    }
    logWarning("the settings file " + path_ + " was set aside as " + target + " (" + reason + ")");
}

}  // namespace eng
