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

// Two tabs or windows playing one after the other: each saves its own progress, and
// neither save may drop what the other saved in between.
TEST(SettingsTwoInstances, EachSaveKeepsWhatTheOtherSaved) {
    test::TempDir dir;
    const std::string path = dir.file("settings.txt");
    Settings::Values start{{"1_1_StarNum", {false, 1}}, {"1_2_StarNum", {false, 2}}, {"gone", {false, 9}}};
    ASSERT_TRUE(eng::FileSettingsStorage(path).save(Settings::serialize(start)));
    Settings first, second;
    first.attach(std::make_unique<eng::FileSettingsStorage>(path));
    second.attach(std::make_unique<eng::FileSettingsStorage>(path));

    first.setInt("1_1_StarNum", 3);
    first.remove("gone");
    first.flush();
    second.setInt("1_3_StarNum", 2);
    second.setInt("1_2_StarNum", 1);  // changed in both: the later save wins
    first.setInt("1_2_StarNum", 3);
    first.flush();
    second.flush();

    Settings::Values expected{{"1_1_StarNum", {false, 3}}, {"1_2_StarNum", {false, 1}}, {"1_3_StarNum", {false, 2}}};
    auto stored = Settings::parse(*eng::FileSettingsStorage(path).load());
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, expected);
    EXPECT_EQ(second.values(), expected);  // the other's progress is in play here too
    first.flush();                         // nothing changed here since: the file stays
    EXPECT_EQ(*Settings::parse(*eng::FileSettingsStorage(path).load()), expected);
}

}  // namespace
