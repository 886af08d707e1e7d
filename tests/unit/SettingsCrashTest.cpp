// A game killed in the middle of a save must leave the whole old or the whole new settings,
// never a mixture and never a torn file, and progress never goes back. Each round a child
// process starts the store over the file, then saves rising progress in a loop and reports
// every finished save through a pipe; the parent kills it with SIGKILL after a seeded number
// of saves plus a seeded amount of busy work, so the kill lands at varying points inside a
// save, and reads the file back as the next start would.
//
// TAMU_SETTINGS_KILLS=N runs N rounds instead of the usual few dozen (a long soak).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "storage/Settings.h"
#include "support/TempDir.h"

namespace {

using eng::Settings;

constexpr int kKeys = 5000;  // large enough that a kill often lands inside the write

int killRounds() {
    const char* given = std::getenv("TAMU_SETTINGS_KILLS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 30;
}

// Every key follows the progress counter, so values from two saves cannot pass as one.
void storeProgress(Settings& store, int progress) {
    store.setInt("saves", progress);
    for (int i = 0; i < kKeys; ++i) store.setInt("key_" + std::to_string(i), progress * 7919 + i);
    store.setBool("odd", progress % 2 != 0);
}

bool holdsProgress(const Settings::Values& values, int progress) {
    Settings::Values expected;
    expected["saves"] = {false, progress};
    for (int i = 0; i < kKeys; ++i) expected["key_" + std::to_string(i)] = {false, progress * 7919 + i};
    expected["odd"] = {true, progress % 2 != 0};
    return values == expected;
}

[[noreturn]] void saveForever(const std::string& path, int reportFd) {
    Settings& store = Settings::instance();
    store.attach(std::make_unique<eng::FileSettingsStorage>(path));
    for (int progress = store.getInt("saves", 0) + 1;; ++progress) {
        storeProgress(store, progress);
        store.flush();
        if (write(reportFd, &progress, sizeof progress) != sizeof progress) _exit(4);
    }
}

TEST(SettingsCrashSafety, AKilledSaveLeavesAWholeFileAndProgressNeverGoesBack) {
    test::TempDir dir;
    const std::string path = dir.file("settings.txt");
    const int rounds = killRounds();
    int progress = 0;

    srand48(20240611);
    for (int round = 0; round < rounds; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        std::fflush(nullptr);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            saveForever(path, report[1]);
        }
        close(report[1]);

        int finished = progress;
        for (long saves = 1 + lrand48() % 3; saves > 0; --saves)
            ASSERT_EQ(read(report[0], &finished, sizeof finished), static_cast<ssize_t>(sizeof finished))
                << "the saving child stopped on its own in round " << round;
        volatile long spin = 0;
        for (long i = lrand48() % 2000000; i > 0; --i) spin = spin + 1;
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Saves reported after the ones waited for are still in the pipe.
        for (int later; read(report[0], &later, sizeof later) == static_cast<ssize_t>(sizeof later);) finished = later;
        close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        auto text = eng::FileSettingsStorage(path).load();
        ASSERT_TRUE(text.has_value()) << "no settings file after round " << round;
        auto values = Settings::parse(*text);
        ASSERT_TRUE(values.has_value()) << "torn file in round " << round;
        const int stored = values->count("saves") ? values->at("saves").number : -1;
        ASSERT_TRUE(holdsProgress(*values, stored)) << "values of two saves mixed in round " << round;
        // A reported save is on disk; the one in flight may or may not be.
        ASSERT_GE(stored, finished) << "a finished save was lost in round " << round;
        ASSERT_LE(stored, finished + 1) << "round " << round;
        ASSERT_GE(stored, progress) << "progress went back in round " << round;
        progress = stored;
    }

    // Saves killed before their rename left temporary files (a dozen or two in 300 rounds);
    // the writers' locks died with them, so once those files are a few seconds old the
    // next start removes every one.
    auto temporaryFiles = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind("settings.txt.tmp.", 0) == 0) found.push_back(entry.path());
        return found;
    };
    for (const auto& file : temporaryFiles())
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10));
    eng::FileSettingsStorage(path).load();
    EXPECT_TRUE(temporaryFiles().empty()) << temporaryFiles().size() << " left-over temporary files stay";
}

}  // namespace
