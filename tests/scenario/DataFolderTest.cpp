// The program itself over a data folder it cannot write: it starts, plays and ends well,
// and says that progress is not being saved. Running as root, permission bits would not
// stop it, so the folder given lies beneath a regular file: nothing can be created there
// for anyone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include "support/TempDir.h"

namespace {

struct ProgramRun {
    int status;
    std::string errors;
};

ProgramRun runProgram(const test::TempDir& dir, const std::string& dataDir) {
    dir.write("play.txt", "wait 1\ntap 360 630\nwait 1\n");
    const std::string command = std::string(TAMU_PROGRAM) + " --headless --data-dir " + dataDir + " --script " +
                                dir.file("play.txt") + " >/dev/null 2>" + dir.file("errors.txt");
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("errors.txt")};
}

TEST(DataFolder, AFolderThatCannotBeWrittenStillLetsTheGamePlay) {
    test::TempDir dir;
    dir.write("blocked", "a file where the data folder's parent should be");
    const std::string dataDir = dir.file("blocked/tamu");

    ProgramRun run = runProgram(dir, dataDir);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("progress cannot be saved"), std::string::npos) << run.errors;

    // Once the folder can be made, the next run saves there.
    std::filesystem::remove(dir.file("blocked"));
    run = runProgram(dir, dataDir);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(dir.exists("blocked/tamu/settings.txt")) << run.errors;
}

}  // namespace
