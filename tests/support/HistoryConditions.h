// The machine getting in the answer history's way, for tests: a full disk, another
// program holding the file, a file this user may only read. Each works for any user
// (root too) on any file system, in the test's own process or a child of it.
#pragma once
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/Database.h"

namespace test {

// No file may grow while this lives, as on a full disk: the process's file size limit
// is 0 and SIGXFSZ is ignored, so a write past a file's end fails (EFBIG) instead of
// killing the process. Files already there can still be read.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &kept_);
        rlimit none = kept_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit kept_{};
    void (*previous_)(int) = SIG_DFL;
};

// Another connection holding the database's write lock while this lives, as another
// program writing to it would.
class HeldLock {
public:
    explicit HeldLock(const std::string& path) : db_(eng::Database::open(path)) {
        held_ = db_ && db_->exec("BEGIN IMMEDIATE");
    }
    ~HeldLock() {
        if (held_) db_->rollback();
    }
    bool held() const { return held_; }

private:
    std::unique_ptr<eng::Database> db_;
    bool held_ = false;
};

// The answers of `profile` in the file, read as another program would.
inline int answersInFile(const std::string& path, int profile) {
    auto db = eng::Database::open(path);
    if (!db) return -1;
    eng::Statement q = db->prepare("SELECT COUNT(*) FROM answer WHERE profile = ?");
    q.bind(1, profile);
    return q.step() ? static_cast<int>(q.columnInt(0)) : -1;
}

// Runs `check` as a user without root's powers, so file permissions hold: in a child
// process that gives up root when the tests run as root, here otherwise. The check
// returns what went wrong, or "" when all held.
inline std::string asPlainUser(const std::function<std::string()>& check) {
    if (geteuid() != 0) return check();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(pipeFds[0]);
        const uid_t nobody = 65534;
        std::string failure = setgid(nobody) == 0 && setuid(nobody) == 0 ? check() : "cannot give up root";
        ssize_t written = write(pipeFds[1], failure.data(), failure.size());
        _exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string failure;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failure += " (the check's process did not end well)";
    return failure;
}

}  // namespace test
