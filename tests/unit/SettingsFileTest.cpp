// The settings store through a real file: values survive a round trip, a first launch
// starts empty, a file edited elsewhere or with one bad line keeps its good keys, and a
// damaged file is set aside (keeping the newest few copies) while the game starts from
// defaults.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Twelve value lines and "end 12", cut just after `prefix`.
Settings::Values twelveValues() {
    Settings::Values v;
    for (int i = 0; i < 12; ++i) v["key" + std::to_string(i)] = {false, i};
    return v;
}

std::string twelveValuesCutAfter(const std::string& prefix) {
    std::string text = Settings::serialize(twelveValues());
    return text.substr(0, text.rfind(prefix) + prefix.size());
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
                      DamagedCase{"CutInTheHeader", "tamu-sett"},
                      DamagedCase{"CutBeforeTheFirstValue", "tamu-settings 1\ni 1_1_Sta"},
                      DamagedCase{"NumberNotANumber", "tamu-settings 1\ni 1_1_StarNum 3x\nend 1\n"},
                      DamagedCase{"OnlyABadLine", "tamu-settings 1\ni 1_1_StarNum 3 4\nend 1\n"},
                      DamagedCase{"MostlyBadLines", "tamu-settings 1\ni a 1\nq b 2\nq c 3\nend 3\n"},
                      DamagedCase{"BoolNotZeroOrOne", "tamu-settings 1\nb GoodMark_Flag 2\nend 1\n"},
                      DamagedCase{"UnknownType", "tamu-settings 1\ns name text\nend 1\n"},
                      DamagedCase{"WrongHeader", "tamu-preferences 1\nend 0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file whose end went wrong (a save cut short by a full disk or a crash, lines added
// after it) keeps every good line: the child goes on where they were, a copy of the file
// as it was is kept aside, and the good values are written back as a sound file at once.
struct DamagedEndCase {
    const char* name;
    std::string text;
    Settings::Values kept;
};

const Settings::Values kStarAndScore{{"1_1_StarNum", {false, 3}}, {"1_1_BestScore", {false, 812}}};

class DamagedAtItsEnd : public SettingsFile, public ::testing::WithParamInterface<DamagedEndCase> {};

TEST_P(DamagedAtItsEnd, KeepsItsGoodLinesAndACopyAside) {
    dir.write("data/settings.txt", GetParam().text);
    test::LogCapture log;
    attach();

    EXPECT_EQ(store().values(), GetParam().kept);
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"settings file", "damaged at its end", "good values are read"}));
    EXPECT_EQ(dir.read("data/settings.txt.damaged"), GetParam().text);
    EXPECT_EQ(Settings::parse(dir.read("data/settings.txt")), GetParam().kept) << "not written back whole";

    // The next start reads a sound file and keeps no further copy.
    store().detach();
    test::LogCapture second;
    attach();
    EXPECT_EQ(store().values(), GetParam().kept);
    EXPECT_FALSE(dir.exists("data/settings.txt.damaged.1"));
    EXPECT_TRUE(second.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedAtItsEnd,
    ::testing::Values(
        // "512" cut to "51": a last line without its newline is not trusted.
        DamagedEndCase{"CutInsideTheLastNumber", "tamu-settings 1\ni 1_1_StarNum 3\ni 1_1_BestScore 81", {{"1_1_StarNum", {false, 3}}}},
        DamagedEndCase{"CutInsideTheLastKey", "tamu-settings 1\ni 1_1_StarNum 3\ni 1_1_Be", {{"1_1_StarNum", {false, 3}}}},
        DamagedEndCase{"CutInTheEndCount", twelveValuesCutAfter("end 1"), twelveValues()},
        DamagedEndCase{"NoEndLine", "tamu-settings 1\ni 1_1_BestScore 812\ni 1_1_StarNum 3\n", kStarAndScore},
        DamagedEndCase{"EndCountWrong", "tamu-settings 1\ni 1_1_BestScore 812\ni 1_1_StarNum 3\nend 5\n", kStarAndScore},
        DamagedEndCase{"EndCountNotANumber", "tamu-settings 1\ni 1_1_BestScore 812\ni 1_1_StarNum 3\nend x\n", kStarAndScore},
        DamagedEndCase{"TextAfterEnd", "tamu-settings 1\ni 1_1_BestScore 812\ni 1_1_StarNum 3\nend 2\ni extra 1\n",
                       kStarAndScore}),
    [](const auto& info) { return std::string(info.param.name); });

// A file written by a newer version of the game (a family that went back to an older
// copy) is not this version's to judge: it stays as it is and is never saved over, so the
// newer version finds it again; this run plays from defaults and says why.
TEST_F(SettingsFile, AFileOfANewerFormatIsKeptAndNeverWrittenOver) {
    const std::string newer = "tamu-settings 2\ni 1_1_StarNum 3\nq something new\nend 2\n";
    dir.write("data/settings.txt", newer);
    test::LogCapture log;
    attach();
    EXPECT_TRUE(store().values().empty());
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"newer version", "format 2", "kept as it is"}));
    store().setInt("1_1_StarNum", 1);
    store().flush();
    EXPECT_EQ(dir.read("data/settings.txt"), newer);
    EXPECT_FALSE(dir.exists("data/settings.txt.damaged"));
}

TEST_F(SettingsFile, DamagedCopiesNeverReplaceAnOlderOneAndOnlyTheNewestFiveAreKept) {
    test::LogCapture log;
    for (int n = 1; n <= 7; ++n) {
        dir.write("data/settings.txt", "damage " + std::to_string(n));
        attach();
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("data")))
        kept.push_back(entry.path().filename().string());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"settings.txt.damaged.2", "settings.txt.damaged.3",
                                              "settings.txt.damaged.4", "settings.txt.damaged.5",
                                              "settings.txt.damaged.6"}));
    EXPECT_EQ(dir.read("data/settings.txt.damaged.2"), "damage 3");
    EXPECT_EQ(dir.read("data/settings.txt.damaged.6"), "damage 7");
    EXPECT_TRUE(log.said(eng::LogLevel::Info, {"removed", "settings.txt.damaged.1"}));
}

TEST_F(SettingsFile, ANewDamagedCopyIsNumberedAfterTheNewestOldOne) {
    dir.write("data/settings.txt.damaged", "oldest");
    dir.write("data/settings.txt.damaged.41", "older");
    dir.write("data/settings.txt.damaged.99x", "not one of ours");
    dir.write("data/settings.txt", "new damage");
    attach();
    EXPECT_EQ(dir.read("data/settings.txt.damaged.99x"), "not one of ours");
    EXPECT_EQ(dir.read("data/settings.txt.damaged"), "oldest");
    EXPECT_EQ(dir.read("data/settings.txt.damaged.41"), "older");
    EXPECT_EQ(dir.read("data/settings.txt.damaged.42"), "new damage");
}

// The same settings as written by another editor or cut before its last newline.
struct VariantCase {
    const char* name;
    std::string (*change)(const std::string&);
};

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

class SameFileVariant : public SettingsFile, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(SameFileVariant, ReadsAsTheFileItself) {
    const std::string text = GetParam().change(goodText());
    dir.write("data/settings.txt", text);
    test::LogCapture log;
    attach();
    EXPECT_EQ(store().values(), Settings::parse(goodText()));
    EXPECT_EQ(dir.read("data/settings.txt"), text) << "the file stays where it is";
    EXPECT_EQ(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameFileVariant,
    ::testing::Values(
        VariantCase{"CrLf", [](const std::string& t) { return replaceAll(t, "\n", "\r\n"); }},
        VariantCase{"NoFinalNewline", [](const std::string& t) { return t.substr(0, t.size() - 1); }},
        VariantCase{"CrLfNoFinalNewline",
                    [](const std::string& t) {
                        std::string crlf = replaceAll(t, "\n", "\r\n");
                        return crlf.substr(0, crlf.size() - 2);
                    }},
        VariantCase{"TrailingBlanksAndEmptyLines",
                    [](const std::string& t) { return replaceAll(t, "\n", " \t\n") + "\n\r\n"; }},
        VariantCase{"ByteOrderMark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }}),
    [](const auto& info) { return std::string(info.param.name); });

// One bad line among good ones: the good keys stay, the line is repaired or skipped, and
// the log names it.
struct BadLineCase {
    const char* name;
    const char* line;
    std::optional<Settings::Value> kept;  // what the bad line's key reads as, if anything
    const char* logged;
};

class OneBadLine : public SettingsFile, public ::testing::WithParamInterface<BadLineCase> {};

TEST_P(OneBadLine, KeepsEveryGoodKey) {
    const std::string good = goodText();
    const size_t second = good.find('\n', good.find('\n') + 1) + 1;  // after the first value line
    std::string text = good.substr(0, second) + GetParam().line + "\n" + good.substr(second);
    text.replace(text.rfind("end 3"), 5, "end 4");
    dir.write("data/settings.txt", text);
    test::LogCapture log;
    attach();

    Settings::Values expected = *Settings::parse(good);
    if (GetParam().kept) expected["kora_Score"] = *GetParam().kept;
    EXPECT_EQ(store().values(), expected);
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"settings file", "line 3", GetParam().logged}));
    EXPECT_FALSE(dir.exists("data/settings.txt.damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneBadLine,
    ::testing::Values(
        BadLineCase{"NumberTooLarge", "i kora_Score 99999999999", Settings::Value{false, INT_MAX}, "out of range"},
        BadLineCase{"NumberTooSmall", "i kora_Score -99999999999", Settings::Value{false, INT_MIN}, "out of range"},
        BadLineCase{"NotANumber", "i kora_Score 3x", std::nullopt, "skipped"},
        BadLineCase{"FlagNotZeroOrOne", "b kora_Score 2", std::nullopt, "skipped"},
        BadLineCase{"UnknownType", "s kora_Score text", std::nullopt, "skipped"},
        BadLineCase{"MissingValue", "i kora_Score", std::nullopt, "skipped"},
        BadLineCase{"BrokenEscape", "i kora%G1 5", std::nullopt, "skipped"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs `body` in a child process and returns its exit status (or minus the signal that
// ended it). A watchdog ends a child that blocks or reads without end, so such a fault
// fails the test instead of hanging it.
int inChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        alarm(3);
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

mode_t entryType(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Things at the settings path that are not a settings file: each is set aside at once and
// the game starts from defaults (and can save afterwards).
struct NotAFileCase {
    const char* name;
    void (*make)(const std::string& path);
    mode_t type;
};

class NotAFile : public SettingsFile, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFile, IsSetAsideAndTheGameStartsAtOnce) {
    std::filesystem::create_directories(dir.file("data"));
    GetParam().make(path);
    const int status = inChild([this] {
        test::LogCapture log;
        attach();
        if (!store().values().empty()) return 1;
        return log.said(eng::LogLevel::Warning, {"settings.txt", "set aside", "defaults"}) ? 0 : 2;
    });
    ASSERT_EQ(status, 0) << "1: values were read, 2: nothing logged, negative: it blocked or read for ever";
    EXPECT_EQ(entryType(path), 0u);
    EXPECT_EQ(entryType(path + ".damaged"), GetParam().type);

    attach();
    store().setInt("kora_Score", 70);
    store().flush();
    EXPECT_EQ(Settings::parse(dir.read("data/settings.txt")), store().values());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotAFile,
    ::testing::Values(
        NotAFileCase{"LinkToDevZero", [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); },
                     S_IFLNK},
        NotAFileCase{"Fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, S_IFIFO},
        NotAFileCase{"Socket",
                     [](const std::string& p) {
                         sockaddr_un address{};
                         address.sun_family = AF_UNIX;
                         ASSERT_LT(p.size(), sizeof address.sun_path);
                         p.copy(address.sun_path, p.size());
                         int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                         ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                         close(fd);
                     },
                     S_IFSOCK},
        NotAFileCase{"LoopOfLinks", [](const std::string& p) { ASSERT_EQ(symlink(p.c_str(), p.c_str()), 0); },
                     S_IFLNK},
        NotAFileCase{"Folder",
                     [](const std::string& p) { std::filesystem::create_directories(p + "/inside"); }, S_IFDIR},
        NotAFileCase{"HugeSparseFile",
                     [](const std::string& p) {
                         std::ofstream(p) << "tamu-settings 1\n";
                         std::filesystem::resize_file(p, 64ull << 30);
                     },
                     S_IFREG}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that exists but cannot be read holds progress nobody can see this run: the game
// plays with defaults, says so, and never writes over it.
TEST_F(SettingsFile, AFileThatFailsToReadIsKeptAndNeverWrittenOver) {
    // Reading /proc/self/mem at its start fails with EIO: a real read error on a file
    // that opens and looks regular.
    std::filesystem::create_directories(dir.file("data"));
    ASSERT_EQ(symlink("/proc/self/mem", path.c_str()), 0);
    test::LogCapture log;
    attach();
    EXPECT_TRUE(store().values().empty());
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"settings.txt", "exists but", "Input/output error", "kept"}));

    store().setInt("kora_Score", 70);
    store().flush();
    store().flush();
    EXPECT_EQ(std::filesystem::read_symlink(path), "/proc/self/mem") << "the file was written over";
    EXPECT_EQ(std::filesystem::read_symlink(path + ".unreadable"), "/proc/self/mem") << "no copy aside";
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"not saving", "settings.txt"}));
    EXPECT_EQ(log.count(eng::LogLevel::Error), 4) << "load, two refused saves, one note that progress is not saved";

    // The next launch finds its copy aside already and makes no second one.
    attach();
    EXPECT_FALSE(dir.exists("data/settings.txt.unreadable.1"));
}

TEST_F(SettingsFile, AFileWithoutReadPermissionIsKeptAndNeverWrittenOver) {
    // Root reads any file, so the launch runs in a child as the unprivileged user "nobody".
    // The folder is open to everyone: only the store's own rule can keep the file.
    dir.write("data/settings.txt", goodText());
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(dir.file("data"), std::filesystem::perms(0777));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const int status = inChild([this] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 77;
        test::LogCapture log;
        attach();
        if (!store().values().empty()) return 1;
        if (!log.said(eng::LogLevel::Error, {"settings.txt", "exists but", "Permission denied", "kept"})) return 2;
        store().setInt("kora_Score", 70);
        store().flush();
        return 0;
    });
    if (status == 77) GTEST_SKIP() << "cannot change to the user nobody here";
    EXPECT_EQ(status, 0) << "1: values were read, 2: not logged";
    EXPECT_EQ(dir.read("data/settings.txt"), goodText()) << "the file was written over";
}

// A writer killed between creating its temporary file and renaming it leaves the file
// behind (a loop of kills left dozens). The next start removes every such file that no
// live writer holds, even one only half a minute old; a file a writer holds, a file made
// this very moment and files that are not ours stay.
TEST_F(SettingsFile, LeftOverTemporaryFilesAreRemovedAtTheNextStart) {
    const char* killed[] = {"data/settings.txt.tmp.Ab3dE9", "data/settings.txt.tmp.q0W9zz"};
    const char* kept[] = {"data/settings.txt.tmp.Held00", "data/settings.txt.tmp.Zz0000", "data/settings.txt.tmp.notes",
                          "data/settings.txt.tmp.ab.cde", "data/window.txt.tmp.Ab3dE9"};
    const auto halfAMinuteAgo = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(30);
    for (const char* name : killed) dir.write(name, "left by a killed writer");
    for (const char* name : kept) dir.write(name, "kept");
    for (const char* name : {killed[0], killed[1], kept[0], kept[2], kept[3], kept[4]})
        std::filesystem::last_write_time(dir.file(name), halfAMinuteAgo);
    // A writer that has been saving for a while (a slow disk) holds its file.
    int held = ::open(dir.file(kept[0]).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    attach();
    ::close(held);
    for (const char* name : killed) EXPECT_FALSE(dir.exists(name)) << name;
    for (const char* name : kept) EXPECT_TRUE(dir.exists(name)) << name;
}

// A data folder that cannot be written (here its parent is a regular file, which stops
// root too) loses no values: each flush tries again, and the first that can save does.
TEST_F(SettingsFile, SavesThatFailAreTriedAgainAtEveryFlush) {
    dir.write("blocked", "a file where the data folder's parent should be");
    path = dir.file("blocked/data/settings.txt");
    test::LogCapture log;
    attach();
    store().setInt("kora_Score", 70);
    store().flush();
    store().setInt("kora_passNum", 4);
    store().flush();
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"progress cannot be saved", "tries again"}));
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"blocked/data", "Not a directory"}));
    int saidNotSaved = 0;
    for (const auto& line : log.lines()) saidNotSaved += line.text.find("progress cannot be saved") != std::string::npos;
    EXPECT_EQ(saidNotSaved, 1) << "said once, not at every flush";

    std::filesystem::remove(dir.file("blocked"));
    store().flush();
    EXPECT_TRUE(log.said(eng::LogLevel::Info, {"saved again"}));
    EXPECT_EQ(Settings::parse(dir.read("blocked/data/settings.txt")),
              (Settings::Values{{"kora_Score", {false, 70}}, {"kora_passNum", {false, 4}}}));
}

TEST_F(SettingsFile, AnEmptyStoreIsAValidFile) {
    EXPECT_EQ(Settings::parse(Settings::serialize({})), Settings::Values{});
}

}  // namespace
