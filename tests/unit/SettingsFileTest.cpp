// The settings store through a real file: values survive a round trip, a first launch
// starts empty, and a damaged file is set aside while the game starts from defaults.
#include <climits>

#include <gtest/gtest.h>

#include "storage/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using eng::FileSettingsStorage;
using eng::Settings;

class SettingsFile : public ::testing::Test {
protected:
    void TearDown() override {
        store().detach();
        store().clear();
    }
    Settings& store() { return Settings::instance(); }
    void attach() { store().attach(std::make_unique<FileSettingsStorage>(path)); }

    test::TempDir dir;
    std::string path = dir.file("data/settings.txt");
};

TEST_F(SettingsFile, ValuesComeBackFromTheFileWithTheirTypes) {
    attach();  // no file yet: the first launch
    EXPECT_TRUE(store().values().empty());
    store().setInt("1_5_BestScore", 512);
    store().setInt("lowest", INT_MIN);
    store().setInt("highest", INT_MAX);
    store().setBool("Torvi_Data_Existed", true);
    store().setBool("off", false);
    store().setInt("a key with spaces and 100%", 7);
    store().flush();  // also creates the missing data folder

    const Settings::Values written = store().values();
    store().detach();
    store().clear();
    attach();
    EXPECT_EQ(store().values(), written);
    EXPECT_EQ(store().getInt("1_5_BestScore", 0), 512);
    EXPECT_EQ(store().getInt("lowest", 0), INT_MIN);
    EXPECT_TRUE(store().getBool("Torvi_Data_Existed", false));
    EXPECT_FALSE(store().getBool("off", true));
    EXPECT_EQ(store().getInt("a key with spaces and 100%", 0), 7);
    EXPECT_EQ(store().getInt("missing", 42), 42);
    EXPECT_FALSE(dir.exists("data/settings.txt.tmp"));
}

struct DamagedCase {
    const char* name;
    std::string text;
};

std::string goodText() {
    Settings::Values v;
    v["1_1_StarNum"] = {false, 3};
    v["1_1_BestScore"] = {false, 812};
    v["Torvi_Data_Existed"] = {true, 1};
    return Settings::serialize(v);
}

std::string withoutLastLine(const std::string& text) {
    size_t cut = text.rfind('\n', text.size() - 2);
    return text.substr(0, cut + 1);
}

class DamagedSettingsFile : public SettingsFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsFile, IsSetAsideAndTheGameStartsFromDefaults) {
    dir.write("data/settings.txt", GetParam().text);
    test::LogCapture log;
    attach();

    EXPECT_TRUE(store().values().empty());
    EXPECT_EQ(store().getInt("1_1_StarNum", 0), 0);
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"settings file", "damaged", "set aside", "defaults"}));
    EXPECT_FALSE(dir.exists("data/settings.txt"));
    EXPECT_EQ(dir.read("data/settings.txt.damaged"), GetParam().text);

    // The next save writes a sound file again.
    store().setInt("1_1_StarNum", 1);
    store().flush();
    EXPECT_EQ(Settings::parse(dir.read("data/settings.txt")), store().values());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsFile,
    ::testing::Values(DamagedCase{"Garbage", "\x01\x02 not settings at all \xff\n"},
                      DamagedCase{"Empty", ""},
                      DamagedCase{"CutInTheMiddle", goodText().substr(0, goodText().size() / 2)},
                      DamagedCase{"NoEndLine", withoutLastLine(goodText())},
                      DamagedCase{"EndCountWrong", withoutLastLine(goodText()) + "end 2\n"},
                      DamagedCase{"TextAfterEnd", goodText() + "i extra 1\n"},
                      DamagedCase{"NumberNotANumber", "tamu-settings 1\ni 1_1_StarNum 3x\nend 1\n"},
                      DamagedCase{"NumberTooLarge", "tamu-settings 1\ni 1_1_StarNum 99999999999\nend 1\n"},
                      DamagedCase{"BoolNotZeroOrOne", "tamu-settings 1\nb GoodMark_Flag 2\nend 1\n"},
                      DamagedCase{"UnknownType", "tamu-settings 1\ns name text\nend 1\n"},
                      DamagedCase{"WrongHeader", "tamu-settings 2\nend 0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, EveryDamagedCopyIsKept) {
    dir.write("data/settings.txt", "first damage");
    attach();
    dir.write("data/settings.txt", "second damage");
    attach();
    EXPECT_EQ(dir.read("data/settings.txt.damaged"), "first damage");
    EXPECT_EQ(dir.read("data/settings.txt.damaged.1"), "second damage");
}

TEST_F(SettingsFile, AnEmptyStoreIsAValidFile) {
    EXPECT_EQ(Settings::parse(Settings::serialize({})), Settings::Values{});
}

}  // namespace
