// The report's figures come from running totals the database keeps by triggers. Here
// they are checked against the figures counted straight from the answers given (the
// test's own list), over a generated history of six children: answers in the file,
// answers waiting in memory while another program holds the file, a deleted child whose
// answers the file has not let go yet, offsets from UTC of whole hours, half and quarter
// hours and an odd one, and rows written, changed and deleted by another program or by an
// older version that knew no totals, and a read-only file without them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

#include "data/AnswerHistory.h"
#include "storage/Database.h"
#include "support/HistoryConditions.h"
#include "support/TempDir.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 1798000000;  // Wednesday 23 December 2026, 04:26:40 UTC
const int64_t kOffsets[] = {0, 3600, -5 * 3600, 19800 /* +5:30 */, 20700 /* +5:45 */, 12345 /* no real zone */};

struct Figures {
    std::map<std::string, KindSummary> kinds;
    int days = 0;
    int answers = 0;
};

// Counted from the answers themselves, as the report would over a full scan.
Figures countedFrom(const std::vector<AnswerRecord>& answers, int profile, int64_t since, int64_t offset) {
    Figures f;
    std::set<int64_t> days;
    std::map<std::string, double> seconds;
    for (const AnswerRecord& a : answers) {
        if (a.profile != profile) continue;
        ++f.answers;
        if (a.at < since) continue;
        KindSummary& k = f.kinds[a.kind];
        k.kind = a.kind;
        ++k.answers;
        k.correct += a.correct;
        seconds[a.kind] += a.seconds;
        days.insert((a.at + offset) / kDay);
    }
    for (auto& [kind, k] : f.kinds) k.averageSeconds = seconds[kind] / k.answers;
    f.days = static_cast<int>(days.size());
    return f;
}

// The start of the local day 29 days before kNow, as the report asks (or an odd second).
int64_t reportSince(int64_t offset) {
    const int64_t localToday = (kNow + offset) / kDay * kDay - offset;
    return localToday - 29 * kDay;
}

// What differs between the history's figures and those counted from `given`, or "".
std::string differences(const AnswerHistory& h, const std::vector<AnswerRecord>& given, int profile) {
    std::ostringstream out;
    for (int64_t offset : kOffsets) {
        for (int64_t since : {reportSince(offset), reportSince(offset) + 7}) {
            const std::string where = "profile " + std::to_string(profile) + ", offset " + std::to_string(offset) +
                                      ", since " + std::to_string(since) + ": ";
            const Figures expected = countedFrom(given, profile, since, offset);
            std::vector<KindSummary> kinds = h.summaryByKind(profile, since);
            if (kinds.size() != expected.kinds.size()) out << where << kinds.size() << " kinds\n";
            for (size_t i = 0; i < kinds.size(); ++i) {
                auto e = expected.kinds.find(kinds[i].kind);
                // Averages are summed in another order: equal far below the tenth of a second shown.
                if (e == expected.kinds.end() || kinds[i].answers != e->second.answers ||
                    kinds[i].correct != e->second.correct ||
                    std::abs(kinds[i].averageSeconds - e->second.averageSeconds) > 1e-9)
                    out << where << kinds[i].kind << " " << kinds[i].answers << " " << kinds[i].correct << " "
                        << kinds[i].averageSeconds << "\n";
                if (i > 0 && kinds[i - 1].answers < kinds[i].answers) out << where << "not most answered first\n";
            }
            std::vector<KindMisses> expectedMissed;
            for (const auto& [kind, k] : expected.kinds)
                if (k.answers > k.correct) expectedMissed.push_back({kind, k.answers - k.correct});
            std::stable_sort(expectedMissed.begin(), expectedMissed.end(),
                             [](const KindMisses& a, const KindMisses& b) { return a.misses > b.misses; });
            expectedMissed.resize(std::min<size_t>(expectedMissed.size(), 5));
            std::vector<KindMisses> missed = h.mostMissed(profile, since, 5);
            bool same = missed.size() == expectedMissed.size();
            for (size_t i = 0; same && i < missed.size(); ++i)
                same = missed[i].kind == expectedMissed[i].kind && missed[i].misses == expectedMissed[i].misses;
            if (!same) out << where << "most missed differ\n";
            if (h.daysPlayed(profile, since, offset) != expected.days)
                out << where << h.daysPlayed(profile, since, offset) << " days, not " << expected.days << "\n";
            if (h.answerCount(profile) != expected.answers)
                out << where << h.answerCount(profile) << " answers, not " << expected.answers << "\n";
        }
    }
    return out.str();
}

void expectFigures(const AnswerHistory& h, const std::vector<AnswerRecord>& given, int profile) {
    EXPECT_EQ(differences(h, given, profile), "");
}

// Answers over the last 60 days at any second, in a dozen kinds.
std::vector<AnswerRecord> generated(int count, int profiles) {
    std::vector<AnswerRecord> answers;
    for (int i = 0; i < count; ++i) {
        AnswerRecord a;
        a.profile = 1 + static_cast<int>(lrand48() % profiles);
        a.at = kNow - lrand48() % (60 * kDay);
        a.kind = "Kind" + std::to_string(lrand48() % 12);
        a.given = std::to_string(lrand48() % 20);
        a.correct = lrand48() % 4 != 0;
        a.firstTry = a.correct;
        a.seconds = 1.0 + static_cast<double>(lrand48() % 200) / 10.0;
        answers.push_back(a);
    }
    return answers;
}

}  // namespace

TEST(AnswerTotals, MatchTheAnswersInTheFileInMemoryAndOfADeletedChild) {
    srand48(25);
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    std::vector<AnswerRecord> given = generated(6000, 6);
    std::vector<AnswerRecord> waiting = generated(800, 6);
    auto h = AnswerHistory::open(path);
    for (const AnswerRecord& a : given) ASSERT_TRUE(h->record(a));
    {
        // Another program holds the file: these wait in memory, and child 6 is deleted
        // while its answers are still in the file.
        test::HeldLock otherProgram(path);
        ASSERT_TRUE(otherProgram.held());
        for (const AnswerRecord& a : waiting) ASSERT_TRUE(h->record(a));
        ASSERT_EQ(h->unwrittenAnswers(), 800);
        EXPECT_FALSE(h->forgetProfile(6));
        given.insert(given.end(), waiting.begin(), waiting.end());
        given.erase(std::remove_if(given.begin(), given.end(), [](const AnswerRecord& a) { return a.profile == 6; }),
                    given.end());
        for (int profile = 1; profile <= 6; ++profile) expectFigures(*h, given, profile);
    }
    // The file takes them; the totals moved with them.
    h->flush();
    ASSERT_EQ(h->unwrittenAnswers(), 0);
    EXPECT_EQ(test::answersInFile(path, 6), 0);
    for (int profile = 1; profile <= 6; ++profile) expectFigures(*h, given, profile);
}

TEST(AnswerTotals, StayTrueWhenAnotherProgramOrAnOlderVersionWritesTheFile) {
    srand48(26);
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    std::vector<AnswerRecord> given = generated(3000, 2);
    {
        // An older version's file: the answer table at the same schema version, no totals.
        auto old = eng::Database::open(path);
        ASSERT_TRUE(old->exec(
            "CREATE TABLE answer (id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, at INTEGER NOT NULL,"
            " mode TEXT NOT NULL, grade INTEGER NOT NULL, chapter INTEGER NOT NULL, kind TEXT NOT NULL,"
            " given TEXT NOT NULL, correct INTEGER NOT NULL, first_try INTEGER NOT NULL, seconds REAL NOT NULL);"
            "CREATE INDEX answer_by_profile_time ON answer (profile, at); PRAGMA user_version = 1;"));
        eng::Transaction t(*old);
        for (const AnswerRecord& a : given) {
            eng::Statement insert = old->prepare(
                "INSERT INTO answer (profile, at, mode, grade, chapter, kind, given, correct, first_try, seconds)"
                " VALUES (?, ?, 'quiz', 1, 1, ?, ?, ?, ?, ?)");
            insert.bind(1, a.profile).bind(2, a.at).bind(3, a.kind).bind(4, a.given).bind(5, a.correct ? 1 : 0);
            ASSERT_TRUE(insert.bind(6, a.firstTry ? 1 : 0).bind(7, a.seconds).run());
        }
        ASSERT_TRUE(t.commit());
    }
    // Read-only, it cannot take the totals: its figures are counted from its answers.
    chmod(dir.path().c_str(), 0777);  // a folder the check's user may enter
    chmod(path.c_str(), 0444);
    EXPECT_EQ(test::asPlainUser([&]() -> std::string {
                  auto readOnly = AnswerHistory::open(path);
                  std::string failure = differences(*readOnly, given, 1) + differences(*readOnly, given, 2);
                  return readOnly->inMemory() ? failure : "not read-only";
              }),
              "");
    chmod(path.c_str(), 0644);

    auto h = AnswerHistory::open(path);  // counts what the file holds once
    for (int profile = 1; profile <= 2; ++profile) expectFigures(*h, given, profile);

    // Another program deletes a day of child 1's answers, moves some of child 2's to
    // child 1, marks others wrong, and adds one: the triggers follow each change.
    auto other = eng::Database::open(path);
    const int64_t cut = kNow - 5 * kDay;
    ASSERT_TRUE(other->exec("DELETE FROM answer WHERE profile = 1 AND at BETWEEN " + std::to_string(cut) + " AND " +
                            std::to_string(cut + kDay)));
    ASSERT_TRUE(other->exec("UPDATE answer SET profile = 1 WHERE profile = 2 AND kind = 'Kind3'"));
    ASSERT_TRUE(other->exec("UPDATE answer SET correct = 0, at = at - 3 * 86400 WHERE kind = 'Kind5'"));
    ASSERT_TRUE(other->exec("INSERT INTO answer (profile, at, mode, grade, chapter, kind, given, correct, first_try,"
                            " seconds) VALUES (2, " + std::to_string(kNow) + ", 'quiz', 1, 1, 'Kind0', '1', 1, 1, 2.5)"));
    std::vector<AnswerRecord> after;
    for (AnswerRecord a : given) {
        if (a.profile == 1 && a.at >= cut && a.at <= cut + kDay) continue;
        if (a.profile == 2 && a.kind == "Kind3") a.profile = 1;
        if (a.kind == "Kind5") {
            a.correct = false;
            a.at -= 3 * kDay;
        }
        after.push_back(a);
    }
    AnswerRecord added;
    added.profile = 2, added.at = kNow, added.kind = "Kind0", added.correct = true, added.seconds = 2.5;
    after.push_back(added);
    for (int profile = 1; profile <= 2; ++profile) expectFigures(*h, after, profile);
}
