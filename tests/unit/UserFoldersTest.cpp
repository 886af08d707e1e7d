// The desktop's default folders: the XDG places for the progress and for what belongs to
// the device, the one move of the folder earlier versions used (copied, checked, only
// then removed; left as it was when anything fails), and the settings split between the
// two folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "storage/Settings.h"
#include "storage/UserFolders.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using eng::UserFolders;

TEST(UserFolders, ComeFromTheXdgVariablesOrHome) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<UserFolders> folders;
    };
    const Case cases[] = {
        {{{"HOME", "/home/ana"}},
         UserFolders{"/home/ana/.local/share/tamu", "/home/ana/.config/tamu", "/home/ana/.local/share/Tamu/tamu"}},
        {{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/d/"}, {"XDG_CONFIG_HOME", "/c"}},
         UserFolders{"/d/tamu", "/c/tamu", "/d/Tamu/tamu"}},
        // Relative paths are not XDG folders: they are ignored.
        {{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", ""}},
         UserFolders{"/home/ana/.local/share/tamu", "/home/ana/.config/tamu", "/home/ana/.local/share/Tamu/tamu"}},
        {{{"XDG_DATA_HOME", "/d"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        auto folders = eng::userFolders("tamu", "Tamu/tamu", env);
        ASSERT_EQ(folders.has_value(), c.folders.has_value());
        if (!folders) continue;
        EXPECT_EQ(folders->data, c.folders->data);
        EXPECT_EQ(folders->config, c.folders->config);
        EXPECT_EQ(folders->old, c.folders->old);
    }
}

class OldDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, text] : oldFiles) home.write(".local/share/Tamu/tamu/" + name, text);
    }
    std::string old(const std::string& name = "") const { return home.file(".local/share/Tamu/tamu/" + name); }
    std::string data(const std::string& name) const { return home.file(".local/share/tamu/" + name); }
    std::string config(const std::string& name) const { return home.file(".config/tamu/" + name); }
    std::string read(const std::string& path) const { return home.read(std::filesystem::relative(path, home.path()).string()); }
    void expectOldFolderAsItWas() const {
        for (const auto& [name, text] : oldFiles) EXPECT_EQ(read(old(name)), text) << name;
    }

    test::TempDir home;
    UserFolders folders{home.file(".local/share/tamu"), home.file(".config/tamu"), home.file(".local/share/Tamu/tamu")};
    const std::map<std::string, std::string> oldFiles{
        {"settings.txt", "tamu-settings 1\ni 1_3_StarNum 2\nend 1\n"},
        {"settings.txt.damaged", "kept from an earlier fault"},
        {"history.db", std::string("SQLite format 3\0", 16) + std::string(100000, 'h')},
        {"history.db-wal", std::string(5000, 'w')},
        {"window.txt", "tamu-window 1\nwidth 600\n"},
    };
};

TEST_F(OldDataFolder, IsMovedOnceFileByFileAndThenRemoved) {
    test::LogCapture log;
    EXPECT_EQ(eng::moveOldDataFolder(folders), folders.data);
    for (const auto& [name, text] : oldFiles)
        EXPECT_EQ(read(name == "window.txt" ? config(name) : data(name)), text) << name;
    EXPECT_FALSE(std::filesystem::exists(old()));
    EXPECT_FALSE(std::filesystem::exists(home.file(".local/share/Tamu"))) << "the empty parent stays behind";
    EXPECT_FALSE(std::filesystem::exists(data("settings.txt.moving")));
    EXPECT_TRUE(log.said(eng::LogLevel::Info, {"moved the data folder"}));
    // Nothing is left to move at the next start.
    EXPECT_EQ(eng::moveOldDataFolder(folders), folders.data);
}

TEST_F(OldDataFolder, AMoveCutShortGoesOnAtTheNextStart) {
    home.write(".local/share/tamu/history.db", oldFiles.at("history.db"));  // copied before the cut
    home.write(".local/share/tamu/settings.txt.moving", "half a copy");
    EXPECT_EQ(eng::moveOldDataFolder(folders), folders.data);
    EXPECT_EQ(read(data("settings.txt")), oldFiles.at("settings.txt"));
    EXPECT_EQ(read(data("history.db")), oldFiles.at("history.db"));
    EXPECT_FALSE(std::filesystem::exists(data("settings.txt.moving")));
    EXPECT_FALSE(std::filesystem::exists(old()));
}

TEST_F(OldDataFolder, StaysWhenTheNewFolderHoldsOtherProgress) {
    home.write(".local/share/tamu/settings.txt", "tamu-settings 1\ni 1_9_StarNum 3\nend 1\n");
    EXPECT_EQ(eng::moveOldDataFolder(folders), folders.data);
    expectOldFolderAsItWas();
    EXPECT_EQ(read(data("settings.txt")), "tamu-settings 1\ni 1_9_StarNum 3\nend 1\n");
}

// Anything that stops the move leaves the old folder exactly as it was, and it is used
// from where it is; no half-moved copy is left in the new place.
class OldDataFolderThatCannotMove : public OldDataFolder {
protected:
    void expectUsedWhereItIs() {
        test::LogCapture log;
        EXPECT_EQ(eng::moveOldDataFolder(folders), folders.old);
        expectOldFolderAsItWas();
        EXPECT_FALSE(std::filesystem::exists(data("settings.txt")));
        EXPECT_FALSE(std::filesystem::exists(data("history.db")));
        EXPECT_TRUE(log.said(eng::LogLevel::Error, {"cannot move the data folder", "used from there"}));
    }
};

TEST_F(OldDataFolderThatCannotMove, WhenTheConfigurationFolderCannotBeMade) {
    home.write(".config", "a file where the folder should be");
    expectUsedWhereItIs();
}

TEST_F(OldDataFolderThatCannotMove, WhenSomethingInItIsNotAPlainFile) {
    std::filesystem::create_directories(old("notes"));
    expectUsedWhereItIs();
}

// The copies of a move cut short go too: the old folder is played in from now on, and a
// copy left in the new place would soon be out of date.
TEST_F(OldDataFolderThatCannotMove, AfterAMoveCutShort) {
    home.write(".local/share/tamu/history.db", oldFiles.at("history.db"));
    home.write(".config", "a file where the folder should be");
    expectUsedWhereItIs();
}

// The device's keys live in the configuration folder's settings file, the rest with the
// progress; keys of the device found with the progress (an earlier version's one file)
// move over at the first save.
TEST(SplitSettings, TheDevicesKeysMoveToTheirOwnFile) {
    test::TempDir dir;
    dir.write("data/settings.txt", "tamu-settings 1\ni 1_3_StarNum 2\ns device_language =fr\ni device_gate_wrong_tries 1\nend 3\n");
    dir.write("config/settings.txt", "tamu-settings 1\ni device_gate_wrong_tries 0\nend 1\n");
    eng::Settings& store = eng::Settings::instance();
    auto attach = [&] {
        store.attach(std::make_unique<eng::FileSettingsStorage>(dir.file("data/settings.txt")),
                     std::make_unique<eng::FileSettingsStorage>(dir.file("config/settings.txt")), "device_");
    };
    attach();
    EXPECT_EQ(store.getInt("1_3_StarNum", 0), 2);
    EXPECT_EQ(store.getString("device_language", ""), "fr");
    EXPECT_EQ(store.getInt("device_gate_wrong_tries", 9), 0) << "the device's own file wins";
    store.setInt("1_4_StarNum", 1);
    store.flush();
    EXPECT_EQ(dir.read("data/settings.txt"), "tamu-settings 1\ni 1_3_StarNum 2\ni 1_4_StarNum 1\nend 2\n");
    EXPECT_EQ(dir.read("config/settings.txt"),
              "tamu-settings 1\ni device_gate_wrong_tries 0\ns device_language =fr\nend 2\n");

    store.detach();
    store.clear();
    attach();
    EXPECT_EQ(store.getString("device_language", ""), "fr");
    EXPECT_EQ(store.getInt("1_4_StarNum", 0), 1);
    store.detach();
    store.clear();
}

// While the configuration folder cannot be written, the device's keys are kept with the
// progress, and they move over once it can.
TEST(SplitSettings, TheDevicesKeysStayWithTheProgressWhileTheirFileCannotBeSaved) {
    test::TempDir dir;
    dir.write("data/settings.txt", "tamu-settings 1\ni 1_3_StarNum 2\ns device_language =fr\nend 2\n");
    dir.write("config", "a file where the configuration folder should be");
    eng::Settings& store = eng::Settings::instance();
    test::LogCapture log;
    store.attach(std::make_unique<eng::FileSettingsStorage>(dir.file("data/settings.txt")),
                 std::make_unique<eng::FileSettingsStorage>(dir.file("config/settings.txt")), "device_");
    store.flush();
    EXPECT_EQ(dir.read("data/settings.txt"), "tamu-settings 1\ni 1_3_StarNum 2\ns device_language =fr\nend 2\n");

    std::filesystem::remove(dir.file("config"));
    store.flush();
    EXPECT_EQ(dir.read("data/settings.txt"), "tamu-settings 1\ni 1_3_StarNum 2\nend 1\n");
    EXPECT_EQ(dir.read("config/settings.txt"), "tamu-settings 1\ns device_language =fr\nend 1\n");
    store.detach();
    store.clear();
}

}  // namespace
