// The answer history's file on disk, attached to the history's connection as the schema
// "stored" beside the answers kept in memory ("main"): opened, checked, set aside when it
// is damaged or is not ours, and brought to today's schema.
//
// Only damage sets a file aside: a file that is not a database, has broken pages, or is at
// our schema version without an answer table our inserts go into. A full disk, an I/O error, a file
// another program holds or a read-only file leave it exactly as it is.
#pragma once
#include <string>

namespace eng {
class Database;
}

constexpr const char* kStoredSchema = "stored";
constexpr int kAnswerSchemaVersion = 1;
// The columns an answer is written with (besides its id), in the order the inserts name them.
constexpr const char* kAnswerColumns = "profile, at, mode, grade, chapter, kind, given, correct, first_try, seconds";

enum class HistoryFileState {
    Writable,     // attached; answers go to it
    ReadOnly,     // attached for reading; this run's answers stay in memory beside it
    Unreachable,  // not attached now (full disk, I/O error, locked); try again later
    Unusable,     // not attached for this run (a newer version's file, or no file can be made)
};

// Attaches the file at `path`, setting a damaged one aside and starting a new one in its
// place. For Unreachable, *reason says why. Logs what it sets aside and what it leaves alone.
HistoryFileState attachHistoryFile(eng::Database& db, const std::string& path, std::string* reason);

// Brings the answer table under `schema` to today's version and, `withTotals`, adds the
// running totals the report reads (answer_day, answer_quarter, answer_count, kept by
// triggers: the file's; memory holds few answers and counts them as they are); false
// (nothing half done) when a step fails, db.lastFailure() says why.
bool migrateAnswerSchema(eng::Database& db, const std::string& schema, bool withTotals = false);

// Whether `schema` holds the running totals with their triggers (a read-only file an
// older version wrote has none; its report is counted from the answers).
bool hasAnswerSummary(eng::Database& db, const std::string& schema);
// Drops a child's totals before its answers are deleted, so the delete's triggers find
// nothing to count down (one lookup an answer, not an update).
std::string forgetSummarySql(const std::string& schema, int profile);

// Answers the file could not take by the end of a run wait beside it, in "<path>.waiting"
// (a database of the same schema), for the next run to take back into memory. Both are
// false / 0 when nothing could be saved / taken; a waiting file that cannot be read now
// is left for a later run.
bool saveWaitingAnswers(eng::Database& db, const std::string& path);
int takeWaitingAnswers(eng::Database& db, const std::string& path);
