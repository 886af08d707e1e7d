// The answer history when the machine is in the way: a full disk, another program holding
// the file, a read-only file, a file at our version that is not ours. None of them may
// cost an answer already given, set a good file aside, or log at every answer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "data/AnswerHistory.h"
#include "storage/Database.h"
#include "support/HistoryConditions.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

constexpr int64_t kNow = 1798000000;

AnswerRecord answer(int profile, int i) {
    AnswerRecord a;
    a.profile = profile;
    a.at = kNow + i;
    a.grade = 1;
    a.chapter = 2;
    a.kind = "AddQuestion";
    a.given = std::to_string(i);
    a.correct = i % 3 != 0;
    a.seconds = 2;
    return a;
}

// A history file holding `count` answers of profile 1.
void writeHistory(const std::string& path, int count) {
    auto h = AnswerHistory::open(path);
    for (int i = 0; i < count; ++i) ASSERT_TRUE(h->record(answer(1, i)));
}

// Log lines (warnings and errors) that name the history file.
int historyComplaints(const test::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines())
        if (line.level != eng::LogLevel::Info && line.text.find("history.db") != std::string::npos) ++n;
    return n;
}

}  // namespace

TEST(AnswerHistoryFaults, AFullDiskAtTheStartKeepsTheFileAndTheAnswersUntilSpaceReturns) {
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    writeHistory(path, 3);
    test::LogCapture log;
    std::unique_ptr<AnswerHistory> h;
    {
        test::FullDisk full;
        h = AnswerHistory::open(path);
        for (int i = 10; i < 14; ++i) EXPECT_TRUE(h->record(answer(1, i)));
        h->flush();  // a chapter's end, the disk still full
        // The file cannot even be opened on the full disk: the report shows what memory keeps.
        EXPECT_EQ(h->answerCount(1), 4);
    }
    EXPECT_FALSE(dir.exists("history.db.damaged")) << "a full disk is not damage";
    EXPECT_EQ(historyComplaints(log), 1) << "logged once, not at every answer";
    h->flush();  // space is back
    EXPECT_EQ(test::answersInFile(path, 1), 7);
    EXPECT_EQ(h->answerCount(1), 7);
}

TEST(AnswerHistoryFaults, ADiskFillingDuringPlayKeepsTheAnswersForTheNextWrite) {
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    auto h = AnswerHistory::open(path);
    ASSERT_TRUE(h->record(answer(1, 0)));
    {
        test::FullDisk full;
        for (int i = 1; i < 4; ++i) EXPECT_TRUE(h->record(answer(1, i)));
        EXPECT_EQ(h->answerCount(1), 4);
    }
    ASSERT_TRUE(h->record(answer(1, 4)));  // the next answer takes the kept ones along
    EXPECT_EQ(test::answersInFile(path, 1), 5);
    EXPECT_FALSE(dir.exists("history.db.damaged"));
}

TEST(AnswerHistoryFaults, ALockedFileNeitherLosesAnswersNorGivesTheReportFewer) {
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    auto h = AnswerHistory::open(path);
    ASSERT_TRUE(h->record(answer(1, 0)));
    test::LogCapture log;
    {
        test::HeldLock other(path);
        ASSERT_TRUE(other.held());
        for (int i = 1; i < 4; ++i) EXPECT_TRUE(h->record(answer(1, i)));
        h->flush();  // the chapter ends while the other program still holds it
        EXPECT_EQ(h->answerCount(1), 4);
        EXPECT_EQ(test::answersInFile(path, 1), 1);
    }
    h->flush();
    EXPECT_EQ(test::answersInFile(path, 1), 4);
    EXPECT_LE(historyComplaints(log), 1);
}

// A file at our schema version that an insert of ours cannot go into is set aside like a
// damaged one; a table with an extra column the game may leave out is still ours.
TEST(AnswerHistoryFaults, AFileAtOurVersionWithoutOurAnswerTableIsSetAside) {
    const std::string ourColumns =
        "id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, at INTEGER NOT NULL, mode TEXT NOT NULL,"
        " grade INTEGER NOT NULL, chapter INTEGER NOT NULL, kind TEXT NOT NULL, given TEXT NOT NULL,"
        " correct INTEGER NOT NULL, first_try INTEGER NOT NULL";
    const struct {
        const char* what;
        std::string schema;
        bool setAside;
    } cases[] = {
        {"no answer table", "CREATE TABLE notes (x TEXT)", true},
        {"other columns", "CREATE TABLE answer (id INTEGER PRIMARY KEY, child TEXT NOT NULL, score INTEGER)", true},
        {"a column missing", "CREATE TABLE answer (" + ourColumns + ")", true},
        {"an extra column that must be given",
         "CREATE TABLE answer (" + ourColumns + ", seconds REAL NOT NULL, device TEXT NOT NULL)", true},
        {"a view by that name", "CREATE TABLE t (" + ourColumns + ", seconds REAL); CREATE VIEW answer AS SELECT * FROM t",
         true},
        {"an extra column that may be left out",
         "CREATE TABLE answer (" + ourColumns + ", seconds REAL NOT NULL, note TEXT)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir.file("history.db");
        {
            auto db = eng::Database::open(path);
            ASSERT_TRUE(db->exec(c.schema));
            ASSERT_TRUE(db->setUserVersion(AnswerHistory::kSchemaVersion));
        }
        test::LogCapture log;
        {
            auto h = AnswerHistory::open(path);
            EXPECT_FALSE(h->inMemory());
            EXPECT_TRUE(h->record(answer(1, 0)));
        }
        EXPECT_EQ(dir.exists("history.db.damaged"), c.setAside);
        EXPECT_EQ(log.said(eng::LogLevel::Error, {"set aside"}), c.setAside);
        EXPECT_EQ(test::answersInFile(path, 1), 1) << "the answer went to the file in use";
        EXPECT_EQ(AnswerHistory::open(path)->answerCount(1), 1) << "and the next start reads it";
    }
}

TEST(AnswerHistoryFaults, AReadOnlyFileIsKeptAsItIsWithTheRunsAnswersBesideIt) {
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    writeHistory(path, 2);
    chmod(dir.path().c_str(), 0777);  // a writable folder, for whoever runs the check
    chmod(path.c_str(), 0444);
    const std::string before = dir.read("history.db");
    std::string failure = test::asPlainUser([&]() -> std::string {
        test::LogCapture log;
        auto h = AnswerHistory::open(path);
        for (int i = 10; i < 13; ++i)
            if (!h->record(answer(1, i))) return "an answer was refused";
        h->flush();
        if (h->answerCount(1) != 5)
            return "the report shows " + std::to_string(h->answerCount(1)) + " answers, not the 2 stored and 3 kept";
        if (!h->inMemory()) return "the history does not say it keeps this run in memory";
        if (historyComplaints(log) != 1) return std::to_string(historyComplaints(log)) + " log lines, not one";
        return "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(dir.read("history.db"), before) << "the file is kept as it is";
    EXPECT_FALSE(dir.exists("history.db.damaged"));
}

TEST(AnswerHistoryFaults, AnswersStillWaitingWhenTheProgramEndsAreBackAtTheNextStart) {
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    {
        auto h = AnswerHistory::open(path);
        ASSERT_TRUE(h->record(answer(1, 0)));
        test::HeldLock otherProgram(path);  // held until after the program has ended
        for (int i = 1; i < 4; ++i) EXPECT_TRUE(h->record(answer(1, i)));
        h.reset();
    }
    EXPECT_EQ(test::answersInFile(path, 1), 1);
    EXPECT_TRUE(dir.exists("history.db.waiting"));
    auto h = AnswerHistory::open(path);
    EXPECT_EQ(h->answerCount(1), 4);
    EXPECT_EQ(test::answersInFile(path, 1), 4) << "the next start writes them";
    EXPECT_FALSE(dir.exists("history.db.waiting"));
    h.reset();
    EXPECT_EQ(AnswerHistory::open(path)->answerCount(1), 4) << "and takes them only once";
}

TEST(AnswerHistoryFaults, ADamagedFileOfWaitingAnswersIsSetAsideAndWaitingGoesOn) {
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    dir.write("history.db.waiting", "not a database at all " + std::string(3000, '#'));
    {
        auto h = AnswerHistory::open(path);
        EXPECT_TRUE(dir.exists("history.db.waiting.damaged"));
        test::HeldLock otherProgram(path);
        EXPECT_TRUE(h->record(answer(1, 0)));
        h.reset();
    }
    EXPECT_EQ(AnswerHistory::open(path)->answerCount(1), 1);
}
