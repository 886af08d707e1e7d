// Every answer a child gives, kept in an SQLite database beside the progress file: who
// answered (the profile), when, where (grade and chapter, or the crossword level), the
// question kind, the answer given, right or wrong, whether it was the first try and how
// long it took. The parents' report and the practice round read it back.
//
// One schema and one set of queries for the desktop and the browser. Every answer goes
// first to a table in memory and from there to the file, each in its own transaction, so a
// killed program loses at most the answers not yet written. When the file cannot take them
// now (a full disk, an I/O error, another program holding it) they wait in memory, the
// outage is logged once, and a later answer or flush() writes them; waiting for a lock
// never holds a frame; answers still waiting when the program ends wait beside the file
// for the next start. A read-only file is kept as it is, with the run's answers in memory
// beside it. The queries read the file and memory together, so the report shows both; the
// file's answers are read through the running totals it keeps (AnswerHistoryFile.h), so
// the report costs the same over years of answers as over a week.
// A damaged file is set aside and a new one started (AnswerHistoryFile.h); when no file
// can be used the history is kept in memory for the run, so play never stops for it.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {
class Database;
}

// Where an answer was given.
enum class AnswerMode { Quiz, Calm, Practice, Crossword };

struct AnswerRecord {
    int profile = 0;
    int64_t at = 0;  // seconds since 1970 (UTC)
    AnswerMode mode = AnswerMode::Quiz;
    int grade = 0;    // quiz grade; 0 for the crossword
    int chapter = 0;  // quiz chapter, or the crossword level
    std::string kind;   // the question class ("AddQuestion"), or "crossword"
    std::string given;  // the answer as the child saw it
    bool correct = false;
    bool firstTry = false;
    double seconds = 0;
};

// Answers of one kind over a period.
struct KindSummary {
    std::string kind;
    int answers = 0;
    int correct = 0;
    double averageSeconds = 0;
    double accuracy() const { return answers ? static_cast<double>(correct) / answers : 0; }
};

// How a question went at its first try (the answer kept with first_try set).
struct FirstTry {
    std::string kind;
    int chapter = 0;
    bool correct = false;
};

struct KindMisses {
    std::string kind;
    int misses = 0;
};

class AnswerHistory {
public:
    static constexpr int kSchemaVersion = 1;

    // Opens the database file (created on the first start). Never null.
    static std::unique_ptr<AnswerHistory> open(const std::string& path);
    static std::unique_ptr<AnswerHistory> openInMemory();
    // Writes what memory still holds, waiting a little longer for a lock than play may;
    // what the file still cannot take waits beside it for the next start (not for a file
    // of a newer version).
    ~AnswerHistory();

    // Keeps the answer: in the file at once when it can be written without waiting, else
    // in memory until it can. False only when not even memory takes it.
    bool record(const AnswerRecord& answer);
    // Writes the answers kept in memory (opening the file again if it could not be
    // reached) and the database back to durable storage where that is a separate step
    // (the browser); call after a chapter or a level and when the game goes to the background.
    void flush();

    // Per kind, answers since `since`, most answered first.
    std::vector<KindSummary> summaryByKind(int profile, int64_t since) const;
    // Kinds with wrong answers since `since`, most misses first (ties by name).
    std::vector<KindMisses> mostMissed(int profile, int64_t since, int limit) const;
    // The first tries of the profile's questions in `grade` (every mode), newest first, at
    // most `limit` of them.
    std::vector<FirstTry> latestFirstTries(int profile, int grade, int limit) const;
    // The calendar days (in the given offset from UTC, in seconds) with at least one answer.
    int daysPlayed(int profile, int64_t since, int64_t utcOffset) const;
    int answerCount(int profile) const;
    // Every answer of the profile as CSV with a header line, oldest first.
    std::string exportCsv(int profile) const;
    // The same CSV a page at a time, for an export spread over frames: appends the next
    // `maxRows` rows after `cursor` to `out` (no header: kCsvHeader) and moves the cursor;
    // 0 when none are left. Each page is its own query, so answers written between pages
    // do not disturb the ones still to come.
    struct CsvCursor {
        int64_t at = INT64_MIN;
        int source = 0;  // 0 the file, 1 memory (the file's come first at the same second)
        int64_t id = INT64_MIN;
    };
    int appendCsvRows(int profile, CsvCursor& cursor, int maxRows, std::string& out) const;
    static constexpr const char* kCsvHeader = "time,mode,grade,chapter,kind,answer,correct,first_try,seconds\n";
    // Forgets every answer of the profile: in memory at once, in the file as soon as it can
    // be written (retried with every later write; until then the queries leave the file's
    // answers of it out). True when no answer of it is left anywhere.
    bool forgetProfile(int profile);

    // True when no file takes this run's answers: none, a newer version's, a read-only one.
    bool inMemory() const;
    // This run's answers that are in memory only, waiting for the file (or, in memory, all).
    int unwrittenAnswers() const;
    // The answers record() took since the history was opened.
    long answersTaken() const { return taken_; }

private:
    enum class File { None, Writable, ReadOnly, Unreachable, Unusable };
    AnswerHistory(std::unique_ptr<eng::Database> db, std::string path);
    void attachFile();
    // Answers the last run could not write (AnswerHistoryFile.h), into memory and on to the file.
    void takeBackWaitingAnswers();
    // Writes the kept answers and the pending forgets in one transaction, waiting at most
    // `busyWaitMs` for a lock; `reopen` tries a file that could not be reached again.
    bool writeKept(int busyWaitMs, bool reopen);
    void noteOutage(const std::string& reason);
    bool fileAttached() const { return file_ == File::Writable || file_ == File::ReadOnly; }
    // The answers to query: the file's and memory's together.
    std::string answers() const;
    // Whether the file's answers of the profile count in its figures (not while they are
    // being forgotten).
    bool fileCounts(int profile) const { return fileAttached() && !forgetting_.count(profile); }
    // Per kind over [since, ...): answers n, right answers c and seconds s, from the file's
    // totals of whole UTC days (AnswerHistoryFile.h) and, counted one by one, its answers
    // of the part day before the first and memory's.
    std::string kindTotals(int profile, int64_t since) const;

    std::unique_ptr<eng::Database> db_;
    std::string path_;  // empty: memory only
    File file_ = File::None;
    std::set<int> forgetting_;  // profiles whose answers the file may still hold
    bool outageLogged_ = false;
    bool fileTotals_ = false;  // the file keeps the running totals
    long taken_ = 0;
};

const char* answerModeName(AnswerMode mode);

// The history of this run: the database in the game's data folder, or in memory when the
// run keeps no files (or another browser tab writes the history). Opened on first use,
// and again when the data folder changes (tests start the game over in new folders).
AnswerHistory& g_answerHistory();
// Writes what the history keeps in memory and closes it (at the end of the program); the
// next g_answerHistory() opens it again.
void g_closeAnswerHistory();
