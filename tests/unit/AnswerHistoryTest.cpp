// The answer history: what the parents' report computes from a known set of answers, the
// CSV export read back, profiles kept apart, and a damaged or killed database never
// costing more than the answer being written.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "data/AnswerHistory.h"
#include "storage/Database.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 1798000000;  // Wednesday 23 December 2026, 04:26:40 UTC

AnswerRecord answer(int profile, int64_t at, const char* kind, bool correct, double seconds) {
    AnswerRecord a;
    a.profile = profile;
    a.at = at;
    a.grade = 1;
    a.chapter = 3;
    a.kind = kind;
    a.given = correct ? "7" : "8";
    a.correct = correct;
    a.firstTry = correct;
    a.seconds = seconds;
    return a;
}

// Two children: profile 1 played on three days of the last month (and once long before),
// profile 2 once.
void fillFixture(AnswerHistory& h) {
    const AnswerRecord rows[] = {
        answer(1, kNow - 40 * kDay, "AddQuestion", false, 9),  // before the report's 30 days
        answer(1, kNow - 10 * kDay, "AddQuestion", true, 4),
        answer(1, kNow - 10 * kDay + 60, "AddQuestion", false, 6),
        answer(1, kNow - 10 * kDay + 120, "SubQuestion", false, 8),
        answer(1, kNow - 2 * kDay, "SubQuestion", false, 5),
        answer(1, kNow - 2 * kDay + 30, "CountQuestion", true, 2),
        answer(1, kNow, "AddQuestion", true, 5),
        answer(2, kNow, "AddQuestion", false, 3),
    };
    for (const AnswerRecord& row : rows) ASSERT_TRUE(h.record(row));
}

}  // namespace

TEST(AnswerHistory, ReportFiguresOfAKnownHistory) {
    auto h = AnswerHistory::openInMemory();
    fillFixture(*h);
    const int64_t since = kNow - 30 * kDay;

    std::vector<KindSummary> kinds = h->summaryByKind(1, since);
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].kind, "AddQuestion");
    EXPECT_EQ(kinds[0].answers, 3);
    EXPECT_EQ(kinds[0].correct, 2);
    EXPECT_DOUBLE_EQ(kinds[0].averageSeconds, 5);
    EXPECT_NEAR(kinds[0].accuracy(), 2.0 / 3, 1e-9);
    EXPECT_EQ(kinds[1].kind, "SubQuestion");
    EXPECT_EQ(kinds[1].correct, 0);
    EXPECT_EQ(kinds[2].kind, "CountQuestion");

    std::vector<KindMisses> missed = h->mostMissed(1, since, 5);
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_EQ(missed[0].kind, "SubQuestion");
    EXPECT_EQ(missed[0].misses, 2);
    EXPECT_EQ(missed[1].kind, "AddQuestion");
    EXPECT_EQ(h->mostMissed(1, since, 1).size(), 1u);

    EXPECT_EQ(h->daysPlayed(1, since, 0), 3);
    EXPECT_EQ(h->daysPlayed(1, 0, 0), 4);
    EXPECT_EQ(h->daysPlayed(2, since, 0), 1);
    EXPECT_EQ(h->answerCount(1), 7);
    EXPECT_EQ(h->answerCount(3), 0);
}

TEST(AnswerHistory, DaysFollowTheLocalCalendar) {
    auto h = AnswerHistory::openInMemory();
    // 23:30 and 00:30 UTC: two days in London, one in New York (UTC-5).
    int64_t midnight = (kNow / kDay) * kDay;
    ASSERT_TRUE(h->record(answer(1, midnight - 1800, "AddQuestion", true, 1)));
    ASSERT_TRUE(h->record(answer(1, midnight + 1800, "AddQuestion", true, 1)));
    EXPECT_EQ(h->daysPlayed(1, 0, 0), 2);
    EXPECT_EQ(h->daysPlayed(1, 0, -5 * 3600), 1);
}

TEST(AnswerHistory, CsvExportReadsBack) {
    auto h = AnswerHistory::openInMemory();
    AnswerRecord tricky = answer(1, kNow, "ClockQuestion", true, 12.5);
    tricky.given = "7:30, \"half past\"";
    tricky.mode = AnswerMode::Calm;
    ASSERT_TRUE(h->record(tricky));
    ASSERT_TRUE(h->record(answer(1, kNow + 5, "AddQuestion", false, 3)));

    std::istringstream csv(h->exportCsv(1));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "time,mode,grade,chapter,kind,answer,correct,first_try,seconds");
    std::getline(csv, line);
    EXPECT_EQ(line, "2026-12-23T04:26:40Z,calm,1,3,ClockQuestion,\"7:30, \"\"half past\"\"\",1,1,12.5");
    std::getline(csv, line);
    EXPECT_EQ(line, "2026-12-23T04:26:45Z,quiz,1,3,AddQuestion,8,0,0,3.0");
    EXPECT_FALSE(std::getline(csv, line));
}

TEST(AnswerHistory, ForgettingAProfileKeepsTheOthers) {
    auto h = AnswerHistory::openInMemory();
    fillFixture(*h);
    EXPECT_TRUE(h->forgetProfile(1));
    EXPECT_EQ(h->answerCount(1), 0);
    EXPECT_EQ(h->answerCount(2), 1);
}

TEST(AnswerHistory, SurvivesAReopenWithTheSchemaVersion) {
    test::TempDir dir;
    {
        auto h = AnswerHistory::open(dir.file("history.db"));
        EXPECT_FALSE(h->inMemory());
        fillFixture(*h);
    }
    auto h = AnswerHistory::open(dir.file("history.db"));
    EXPECT_EQ(h->answerCount(1), 7);
    EXPECT_EQ(eng::Database::open(dir.file("history.db"))->userVersion(), AnswerHistory::kSchemaVersion);
}

TEST(AnswerHistory, ADamagedFileIsSetAsideAndANewOneStarted) {
    test::TempDir dir;
    dir.write("history.db", "SQLite format 3\0 but then nothing a database would hold " + std::string(2000, '#'));
    test::LogCapture log;
    auto h = AnswerHistory::open(dir.file("history.db"));
    EXPECT_FALSE(h->inMemory());
    EXPECT_TRUE(dir.exists("history.db.damaged"));
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"set aside", "history.db.damaged"}));
    EXPECT_TRUE(h->record(answer(1, kNow, "AddQuestion", true, 1)));
    EXPECT_EQ(h->answerCount(1), 1);
}

TEST(AnswerHistory, AFileOfANewerVersionIsLeftAlone) {
    test::TempDir dir;
    {
        auto db = eng::Database::open(dir.file("history.db"));
        db->exec("CREATE TABLE future (x)");
        db->setUserVersion(AnswerHistory::kSchemaVersion + 1);
    }
    test::LogCapture log;
    auto h = AnswerHistory::open(dir.file("history.db"));
    EXPECT_TRUE(h->inMemory());
    EXPECT_TRUE(h->record(answer(1, kNow, "AddQuestion", true, 1)));
    EXPECT_FALSE(dir.exists("history.db.damaged"));
    EXPECT_EQ(eng::Database::open(dir.file("history.db"))->userVersion(), AnswerHistory::kSchemaVersion + 1);
}

// A child process writes answers and reports each one committed through a pipe; it is
// killed at once after a few. Every reported answer is there afterwards and the file is
// whole. Rounds: TAMU_HISTORY_KILLS (default 12).
TEST(AnswerHistory, KilledWhileWritingLosesNoCommittedAnswer) {
    test::TempDir dir;
    const char* env = std::getenv("TAMU_HISTORY_KILLS");
    const int rounds = env ? std::atoi(env) : 12;
    int committed = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto h = AnswerHistory::open(dir.file("history.db"));
            for (int i = 0;; ++i) {
                if (!h->record(answer(1, kNow + i, "AddQuestion", i % 2 == 0, 1))) _exit(3);
                char done = 1;
                if (write(fds[1], &done, 1) != 1) _exit(4);
            }
        }
        close(fds[1]);
        char buf[1];
        const int wanted = 1 + round % 5;
        int seen = 0;
        while (seen < wanted && read(fds[0], buf, 1) == 1) ++seen;
        kill(child, SIGKILL);
        while (read(fds[0], buf, 1) == 1) ++seen;  // answers reported before the kill landed
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        committed += seen;

        auto db = eng::Database::open(dir.file("history.db"));
        ASSERT_NE(db, nullptr) << "round " << round;
        auto h = AnswerHistory::open(dir.file("history.db"));
        EXPECT_FALSE(h->inMemory());
        EXPECT_GE(h->answerCount(1), committed) << "round " << round;
        committed = h->answerCount(1);
    }
}
