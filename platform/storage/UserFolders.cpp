#include "storage/UserFolders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/Log.h"
#include "storage/Folders.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool existsAtAll(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool readWhole(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    text.clear();
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return n == 0;
}

bool writeSynced(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == text.size() && ::fsync(fd) == 0;
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) errno = error;
    return ok;
}

// True when `a` and `b` are files with the same bytes.
bool sameContents(const std::string& a, const std::string& b) {
    std::string textA, textB;
    return readWhole(a, textA) && readWhole(b, textB) && textA == textB;
}

// Copies `from` to `to` through "<to>.moving", reads the copy back and compares it. A `to`
// that holds the same bytes already (a move cut short after it) counts as arrived. ""
// when it arrived whole, else why not.
std::string copyChecked(const std::string& from, const std::string& to) {
    std::string text, copy;
    if (!readWhole(from, text)) return "cannot read " + from + ": " + std::strerror(errno);
    if (existsAtAll(to)) return readWhole(to, copy) && copy == text ? "" : to + " exists already";
    const std::string moving = to + ".moving";
    ::unlink(moving.c_str());  // left by a move that was cut short
    if (!writeSynced(moving, text)) {
        const std::string why = "cannot write " + moving + ": " + std::strerror(errno);
        ::unlink(moving.c_str());
        return why;
    }
    if (!readWhole(moving, copy) || copy != text) {
        ::unlink(moving.c_str());
        return "the copy " + moving + " does not read back as " + from;
    }
    if (existsAtAll(to) || ::rename(moving.c_str(), to.c_str()) != 0) {
        const std::string why = "cannot name the copy " + to;
        ::unlink(moving.c_str());
        return why;
    }
    return "";
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<UserFolders> userFolders(const std::string& name, const std::string& oldName,
                                       const EnvironmentLookup& env) {
    auto absolute = [&](const char* variable) {
        const char* value = env(variable);
        return value && value[0] == '/' ? withoutTrailingSlashes(value) : std::string();
    };
    const std::string home = absolute("HOME");
    std::string dataHome = absolute("XDG_DATA_HOME"), configHome = absolute("XDG_CONFIG_HOME");
    if (dataHome.empty() && !home.empty()) dataHome = home + "/.local/share";
    if (configHome.empty() && !home.empty()) configHome = home + "/.config";
    if (dataHome.empty() || configHome.empty()) return std::nullopt;
    return UserFolders{dataHome + "/" + name, configHome + "/" + name, dataHome + "/" + oldName};
}

std::string moveOldDataFolder(const UserFolders& folders) {
    struct stat st {};
    if (::lstat(folders.old.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return folders.data;  // nothing to move
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.old, error))
        names.push_back(entry.path().filename().string());
    auto placeOf = [&](const std::string& name) {
        const bool ofTheDevice = name.rfind("window.txt", 0) == 0;
        return (ofTheDevice ? folders.config : folders.data) + "/" + name;
    };
    auto keepOld = [&](const std::string& why) {
        // The copies that arrived (now or in a move cut short before) go again: the old
        // folder holds the same, and a copy left behind would soon be out of date.
        for (const std::string& name : names)
            if (sameContents(folders.old + "/" + name, placeOf(name))) ::unlink(placeOf(name).c_str());
        logError("cannot move the data folder " + folders.old + " to " + folders.data + " (" + why +
                 "); it stays where it is and is used from there");
        return folders.old;
    };
    if (error) return keepOld(error.message());
    for (const std::string& name : names)  // only plain files were ever kept there; anything else is someone's own
        if (!isRegularFile(folders.old + "/" + name)) return keepOld(name + " is not a plain file");
    // A file of the same name with other contents in the new place: the new place is in
    // use (a newer version ran while the old folder came back from a backup, say). Files
    // that are the same are the copies of a move that was cut short, and it goes on.
    for (const std::string& name : names) {
        if (existsAtAll(placeOf(name)) && !sameContents(folders.old + "/" + name, placeOf(name))) {
            logInfo("an older data folder " + folders.old + " is left as it is: " + folders.data + " is used");
            return folders.data;
        }
    }
    for (const std::string& folder : {folders.data, folders.config})
        if (!makeFolders(folder)) return keepOld("cannot create " + folder + ": " + std::strerror(errno));
    for (const std::string& name : names) {
        const std::string why = copyChecked(folders.old + "/" + name, placeOf(name));
        if (!why.empty()) return keepOld(why);
    }
    syncFolder(folders.data);
    syncFolder(folders.config);
    // Every file has arrived: only now does the old folder go.
    for (const std::string& name : names) ::unlink((folders.old + "/" + name).c_str());
    if (::rmdir(folders.old.c_str()) != 0)
        logWarning("the old data folder " + folders.old + " cannot be removed: " + std::strerror(errno));
    ::rmdir(parentFolder(folders.old).c_str());  // "Tamu", when nothing else is in it
    logInfo("moved the data folder " + folders.old + " to " + folders.data + " (the window's place to " +
            folders.config + ")");
    return folders.data;
}

}  // namespace eng
