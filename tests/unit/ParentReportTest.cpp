// The parents' report computed from a known history and progress, and the history
// exported as a CSV file into the documents folder and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <sys/stat.h>

#include "common/StringDictionary.h"
#include "data/CsvField.h"
#include "parents/HistoryExport.h"
#include "parents/ParentReport.h"
#include "resources/Assets.h"
#include "support/TempDir.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 1798000000;  // Wednesday 23 December 2026, 04:26:40 UTC
constexpr int64_t kTokyo = 9 * 3600;   // 13:26:40 local

AnswerRecord answer(int profile, int64_t at, const char* kind, bool correct, double seconds) {
    AnswerRecord a;
    a.profile = profile;
    a.at = at;
    a.grade = 2;
    a.chapter = 2;
    a.kind = kind;
    a.given = correct ? "12" : "13";
    a.correct = correct;
    a.firstTry = correct;
    a.seconds = seconds;
    return a;
}

// Child 1 in Tokyo: answers on four local days of the last 30 (two of them one UTC day
// apart but the same local day), one long before, and a brother's answer that must not count.
std::unique_ptr<AnswerHistory> fixtureHistory() {
    auto h = AnswerHistory::openInMemory();
    const AnswerRecord rows[] = {
        answer(1, kNow - 45 * kDay, "MuldivQuestion", false, 20),  // outside the 30 days
        // 29 local days ago at 00:10 Tokyo time: the first of the 30 days.
        answer(1, kNow - 29 * kDay - (13 * 3600 + 16 * 60 + 40) + 600, "MuldivQuestion", true, 4),
        answer(1, kNow - 29 * kDay - 13 * 3600, "MuldivQuestion", false, 8),  // 00:26 the same day
        answer(1, kNow - 5 * kDay, "MuldivQuestion", false, 6),
        answer(1, kNow - 5 * kDay + 60, "CountQuestion", true, 3),
        answer(1, kNow - 5 * kDay + 90, "CountQuestion", true, 5),
        answer(1, kNow - 1 * kDay, "crossword", false, 12),
        answer(1, kNow - 1 * kDay + 30, "crossword", true, 10),
        // 23:50 UTC yesterday is 08:50 today in Tokyo: the same local day as now.
        answer(1, kNow - (4 * 3600 + 36 * 60 + 40), "CountQuestion", false, 7),
        answer(1, kNow, "MuldivQuestion", true, 5),
        answer(2, kNow, "CountQuestion", false, 1),
    };
    for (const AnswerRecord& row : rows) EXPECT_TRUE(h->record(row));
    return h;
}

UserData fixtureProgress() {
    UserData progress;
    progress.stages.resize(2);
    progress.stages[0].chapters.resize(3);
    progress.stages[1].chapters.resize(2);
    progress.stages[0].chapters[0].starNum = 3;
    progress.stages[0].chapters[1].starNum = 1;
    progress.stages[0].chapters[1].calmStars = 2;  // the better of the two shows
    progress.stages[1].chapters[1].calmStars = 1;
    return progress;
}

class ParentReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = eng::Assets::root();
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
        ASSERT_TRUE(g_loadStringDictionary());
    }
    void TearDown() override { eng::Assets::setRoot(previousRoot_); }
    std::string previousRoot_;
};

TEST_F(ParentReportTest, FiguresOfAKnownHistoryAndProgress) {
    auto history = fixtureHistory();
    ParentReport r = g_makeParentReport(*history, fixtureProgress(), 1, kNow, kTokyo);

    ASSERT_EQ(r.grades.size(), 2u);
    EXPECT_EQ(r.grades[0].stars, (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(r.grades[0].total, 5);
    EXPECT_EQ(r.grades[1].stars, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.grades[1].total, 1);

    // The answer of 45 days ago and the brother's are left out.
    ASSERT_EQ(r.kinds.size(), 3u);
    EXPECT_EQ(r.kinds[0].kind, "MuldivQuestion");
    EXPECT_EQ(r.kinds[0].answers, 4);
    EXPECT_EQ(r.kinds[0].correct, 2);
    EXPECT_DOUBLE_EQ(r.kinds[0].averageSeconds, (4 + 8 + 6 + 5) / 4.0);
    EXPECT_EQ(r.kinds[1].kind, "CountQuestion");
    EXPECT_EQ(r.kinds[1].answers, 3);
    EXPECT_NEAR(r.kinds[1].accuracy(), 2.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(r.kinds[1].averageSeconds, 5);
    EXPECT_EQ(r.kinds[2].kind, "crossword");
    EXPECT_EQ(r.kinds[2].answers, 2);

    EXPECT_EQ(r.daysPlayed, 4) << "29 days ago, 5 days ago, yesterday and today, in Tokyo's calendar";
    ASSERT_EQ(r.mostMissed.size(), 3u);
    EXPECT_EQ(r.mostMissed[0].kind, "MuldivQuestion");
    EXPECT_EQ(r.mostMissed[0].misses, 2);
    EXPECT_EQ(r.mostMissed[1].kind, "CountQuestion");  // ties by name
    EXPECT_EQ(r.mostMissed[2].kind, "crossword");
    EXPECT_EQ(r.answers, 10);

    // A child with no answers yet: a report of stars alone.
    ParentReport empty = g_makeParentReport(*history, fixtureProgress(), 3, kNow, kTokyo);
    EXPECT_TRUE(empty.kinds.empty());
    EXPECT_EQ(empty.daysPlayed, 0);
    EXPECT_EQ(empty.answers, 0);
}

TEST_F(ParentReportTest, KindsAreNamedByTheirFirstChapter) {
    EXPECT_EQ(g_kindTitle("MuldivQuestion"), "Multiply");
    EXPECT_EQ(g_kindTitle("CountQuestion"), "Count the Fruit");
    EXPECT_EQ(g_kindTitle("crossword"), "Puzzles");
    EXPECT_EQ(g_kindTitle("NoSuchQuestion"), "NoSuchQuestion");
}

TEST(HistoryExport, TheDocumentsFolderComesFromTheEnvironmentOrUserDirs) {
    test::TempDir home;
    home.write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    const std::string h = home.path().string();
    struct Case {
        std::map<std::string, std::string> env;
        std::string folder;
    } cases[] = {
        {{{"XDG_DOCUMENTS_DIR", "/srv/docs"}, {"HOME", h}}, "/srv/docs"},
        {{{"HOME", h}}, h + "/Dokumente"},
        {{{"HOME", "/nowhere"}}, "/nowhere/Documents"},
        {{{"XDG_DOCUMENTS_DIR", "relative/docs"}, {"HOME", "/nowhere"}}, "/nowhere/Documents"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(g_documentsFolder(env), c.folder);
    }
}

// The file is named by the family's own date: the machine's time zone for the test's span.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) old_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(HistoryExport, IsNamedByTheFamilysOwnDate) {
    {
        ScopedTimeZone utc("UTC0");
        EXPECT_EQ(g_exportFileName(1, kNow), "tamu-child1-2026-12-23.csv");
    }
    ScopedTimeZone california("<-08>8");  // still the evening before there
    EXPECT_EQ(g_exportFileName(2, kNow), "tamu-child2-2026-12-22.csv");
}

TEST(HistoryExport, WritesTheChildsAnswersUnderAFixedNameAndReadsBack) {
    ScopedTimeZone utc("UTC0");
    auto history = fixtureHistory();
    test::TempDir dir;
    const std::string folder = dir.file("Documents");  // made when missing
    auto path = g_exportHistory(*history, 1, kNow, folder);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, folder + "/tamu-child1-2026-12-23.csv");
    std::ifstream in(*path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 11u) << "a header and the ten answers of child 1";
    EXPECT_EQ(lines[0], "\xEF\xBB\xBFtime,mode,grade,chapter,kind,answer,correct,first_try,seconds")
        << "the byte order mark first: spreadsheets then read the file as UTF-8";
    EXPECT_EQ(lines[1].substr(0, 20), "2026-11-08T04:26:40Z") << "oldest first";
    EXPECT_NE(lines[10].find("MuldivQuestion"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(*path + ".part"));

    // A folder that cannot be written: nothing is claimed.
    dir.write("file", "x");
    EXPECT_FALSE(g_exportHistory(*history, 1, kNow, dir.file("file")).has_value());
    EXPECT_FALSE(g_exportHistory(*history, 1, kNow, "").has_value());
}

// Answers as a spreadsheet must show them: a text that would start a formula gets an
// apostrophe inside quotes and is never run, numbers (negative ones too) stay numbers.
TEST(HistoryExport, FieldsThatWouldRunAsFormulasAreNeutralised) {
    const std::pair<std::string, std::string> cases[] = {
        {"8", "8"},
        {"-3", "-3"},
        {"-2.5", "-2.5"},
        {"7:30", "7:30"},
        {"=1+1", "\"'=1+1\""},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+1", "\"'+1\""},
        {"-1+2", "\"'-1+2\""},
        {"--3", "\"'--3\""},
        {"-", "\"'-\""},
        {"-.5", "\"'-.5\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\t=1", "\"'\t=1\""},
        {"\r=1", "\"'\r=1\""},
        {"7:30, \"half past\"", "\"7:30, \"\"half past\"\"\""},
        {"a;b", "\"a;b\""},
        {"", ""},
        {"Zoë", "Zoë"},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
}

TEST(HistoryExport, AnAnswerThatLooksLikeAFormulaIsExportedAsText) {
    auto history = AnswerHistory::openInMemory();
    for (const char* given : {"=cmd|' /C calc'!A0", "-4"}) {
        AnswerRecord a = answer(1, kNow, "AddQuestion", false, 2);
        a.given = given;
        history->record(a);
    }
    const std::string csv = g_historyCsvFile(*history, 1);
    EXPECT_EQ(csv.rfind(kCsvByteOrderMark, 0), 0u);
    EXPECT_NE(csv.find(",AddQuestion,\"'=cmd|' /C calc'!A0\",0,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",AddQuestion,-4,0,"), std::string::npos) << csv;
}

}  // namespace
