// Every answer a child gives, kept in an SQLite database beside the progress file: who
// answered (the profile), when, where (grade and chapter, or the crossword level), the
// question kind, the answer given, right or wrong, whether it was the first try and how
// long it took. The parents' report and the practice round read it back.
//
// One schema and one set of queries for the desktop and the browser. A database that
// cannot be opened is set aside with a log line and a new one is started; when even that
// fails the history is kept in memory for the run, so play never stops for it. Each answer
// is written in its own transaction: a killed program loses at most the one being written.
#pragma once
#include <cstdint>
#include <memory>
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
    ~AnswerHistory();

    bool record(const AnswerRecord& answer);
    // Writes the database back to durable storage where that is a separate step (the
    // browser); call after a chapter or a level and when the game goes to the background.
    void flush();

    // Per kind, answers since `since`, most answered first.
    std::vector<KindSummary> summaryByKind(int profile, int64_t since) const;
    // Kinds with wrong answers since `since`, most misses first (ties by name).
    std::vector<KindMisses> mostMissed(int profile, int64_t since, int limit) const;
    // The calendar days (in the given offset from UTC, in seconds) with at least one answer.
    int daysPlayed(int profile, int64_t since, int64_t utcOffset) const;
    int answerCount(int profile) const;
    // Every answer of the profile as CSV with a header line, oldest first.
    std::string exportCsv(int profile) const;
    bool forgetProfile(int profile);

    bool inMemory() const { return inMemory_; }

private:
    AnswerHistory(std::unique_ptr<eng::Database> db, bool inMemory);
    bool migrate();
    std::unique_ptr<eng::Database> db_;
    bool inMemory_;
};

const char* answerModeName(AnswerMode mode);

// The history of this run: the database in the game's data folder, or in memory when the
// run keeps no files (or another browser tab writes the history). Opened on first use,
// and again when the data folder changes (tests start the game over in new folders).
AnswerHistory& g_answerHistory();
// Flushes and closes the history of this run; the next use opens it afresh.
void g_closeAnswerHistory();
