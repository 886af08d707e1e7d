// A writer killed in the middle of a flush must leave the whole old or the whole new
// settings, never a mixture and never a torn file. A child process flushes two large
// value sets in turn and reports each finished flush through a pipe; the parent kills it
// with SIGKILL after a seeded number of flushes plus a seeded amount of busy work, so the
// kill lands at varying points inside a flush.
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "storage/Settings.h"
#include "support/TempDir.h"

namespace {

using eng::Settings;

Settings::Values valueSet(int sign) {
    Settings::Values v;
    for (int i = 0; i < 20000; ++i) {
        v["key_" + std::to_string(i)] = {false, sign * (i * 7919 + 1)};
        v["flag_" + std::to_string(i % 500)] = {true, sign > 0 ? 1 : 0};
    }
    return v;
}

[[noreturn]] void writeForever(const std::string& path, const std::string& textA, const std::string& textB,
                               int reportFd) {
    eng::FileSettingsStorage storage(path);
    for (unsigned n = 1;; ++n) {
        if (!storage.save(n % 2 ? textB : textA)) _exit(3);
        char done = 1;
        if (write(reportFd, &done, 1) != 1) _exit(4);
    }
}

TEST(SettingsCrashSafety, AKilledWriterLeavesTheOldOrTheNewValuesNeverAMixture) {
    test::TempDir dir;
    const std::string path = dir.file("settings.txt");
    const Settings::Values setA = valueSet(1), setB = valueSet(-1);
    const std::string textA = Settings::serialize(setA), textB = Settings::serialize(setB);
    ASSERT_TRUE(eng::FileSettingsStorage(path).save(textA));

    srand48(20240611);
    for (int round = 0; round < 24; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            writeForever(path, textA, textB, report[1]);
        }
        close(report[1]);

        const long flushes = 1 + lrand48() % 4;
        for (long i = 0; i < flushes; ++i) {
            char done;
            ASSERT_EQ(read(report[0], &done, 1), 1) << "the writer stopped on its own";
        }
        volatile long spin = 0;
        for (long i = lrand48() % 3000000; i > 0; --i) spin = spin + 1;
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        auto loaded = eng::FileSettingsStorage(path).load();
        ASSERT_TRUE(loaded.has_value()) << "round " << round;
        auto values = Settings::parse(*loaded);
        ASSERT_TRUE(values.has_value()) << "torn file in round " << round;
        ASSERT_TRUE(*values == setA || *values == setB) << "mixed values in round " << round;
    }
}

}  // namespace
