// Two copies of the game on one data folder: both save often while a third process
// starts up over and over. Every start must read a whole settings file (one writer's
// values or the other's), and neither writer's saves may fail.
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "storage/Settings.h"
#include "support/TempDir.h"

namespace {

using eng::Settings;

// A few hundred keys, like a player's real progress, all tagged with the writer.
Settings::Values progressOf(int writer) {
    Settings::Values v;
    for (int g = 1; g <= 2; ++g)
        for (int c = 1; c <= 27; ++c) {
            v[std::to_string(g) + "_" + std::to_string(c) + "_BestScore"] = {false, writer * 1000 + c};
            v[std::to_string(g) + "_" + std::to_string(c) + "_StarNum"] = {false, writer};
        }
    v["writer"] = {false, writer};
    return v;
}

TEST(SettingsTwoInstances, AReaderAlwaysSeesOneWritersWholeFile) {
    test::TempDir dir;
    const std::string path = dir.file("settings.txt");
    const Settings::Values values[2] = {progressOf(1), progressOf(2)};
    const std::string texts[2] = {Settings::serialize(values[0]), Settings::serialize(values[1])};
    ASSERT_TRUE(eng::FileSettingsStorage(path).save(texts[0]));

    constexpr int kSaves = 150;
    pid_t writers[2];
    std::fflush(nullptr);
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            eng::FileSettingsStorage storage(path);
            int failures = 0;
            for (int n = 0; n < kSaves; ++n) failures += !storage.save(texts[w]);
            _exit(failures ? 1 : 0);
        }
    }

    int reads = 0, torn = 0, running = 2;
    int status[2] = {0, 0};
    while (running > 0) {
        auto text = eng::FileSettingsStorage(path).load();
        auto read = text ? Settings::parse(*text) : std::nullopt;
        ++reads;
        if (!read || (*read != values[0] && *read != values[1])) ++torn;
        for (int w = 0; w < 2; ++w)
            if (writers[w] && waitpid(writers[w], &status[w], WNOHANG) == writers[w]) {
                writers[w] = 0;
                --running;
            }
    }
    for (int w = 0; w < 2; ++w)
        EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0) << "writer " << w + 1 << " failed to save";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "settings.txt") << "a temporary file was left behind";
}

}  // namespace
