#include "data/AnswerHistoryFile.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>

#include "base/Log.h"
#include "storage/Database.h"
#include "storage/PersistentFiles.h"

namespace {

// Each entry takes the schema from the version before it to the next one; the database
// remembers how far it got in PRAGMA user_version. "{db}" is the schema the table is in.
const char* const kMigrations[] = {
    // 0 -> 1: the answers.
    "CREATE TABLE {db}.answer ("
    "  id INTEGER PRIMARY KEY,"
    "  profile INTEGER NOT NULL,"
    "  at INTEGER NOT NULL,"
    "  mode TEXT NOT NULL,"
    "  grade INTEGER NOT NULL,"
    "  chapter INTEGER NOT NULL,"
    "  kind TEXT NOT NULL,"
    "  given TEXT NOT NULL,"
    "  correct INTEGER NOT NULL,"
    "  first_try INTEGER NOT NULL,"
    "  seconds REAL NOT NULL);"
    "CREATE INDEX {db}.answer_by_profile_time ON answer (profile, at);",
};
static_assert(std::size(kMigrations) == kAnswerSchemaVersion);

std::string inSchema(std::string sql, const std::string& schema) {
    for (size_t at = sql.find("{db}"); at != std::string::npos; at = sql.find("{db}", at))
        sql.replace(at, 4, schema);
    return sql;
}

bool passing(eng::DbFailure failure) {
    return failure == eng::DbFailure::Busy || failure == eng::DbFailure::Unavailable ||
           failure == eng::DbFailure::ReadOnly;
}

enum class Fit { Fits, DoesNotFit, CannotTell };

// Whether the answer table under `schema` is one the game can read (a table with every
// column it reads) and, when `tryInsert`, write: an answer inserted and rolled back shows
// it, whatever else the table has (an extra column that must be given, a constraint).
Fit answerTableFits(eng::Database& db, const std::string& schema, bool tryInsert) {
    {
        eng::Statement type = db.prepare("SELECT type FROM " + schema + ".sqlite_master WHERE name = 'answer'");
        if (!type.step() || type.columnText(0) != "table") return Fit::DoesNotFit;
    }
    std::set<std::string> found;
    {
        eng::Statement columns = db.prepare("PRAGMA " + schema + ".table_info(answer)");
        while (columns.step()) found.insert(columns.columnText(1));
    }
    std::string needed = std::string("id, ") + kAnswerColumns;
    for (size_t start = 0; start < needed.size();) {
        size_t end = std::min(needed.find(", ", start), needed.size());
        if (!found.count(needed.substr(start, end - start))) return Fit::DoesNotFit;
        start = end + 2;
    }
    if (!tryInsert) return Fit::Fits;
    if (!db.exec("BEGIN")) return Fit::CannotTell;
    bool inserted = db.exec("INSERT INTO " + schema + ".answer (" + kAnswerColumns +
                            ") VALUES (0, 0, 'quiz', 0, 0, '', '', 0, 0, 0.0)");
    eng::DbFailure why = db.lastFailure();
    db.rollback();
    if (inserted) return Fit::Fits;
    return passing(why) ? Fit::CannotTell : Fit::DoesNotFit;  // a busy file is tried again at its next write
}

// Moves a database that cannot be used out of the way, with its journal files, under a
// name no earlier copy has.
void setAside(const std::string& path, const std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path + ".damaged";
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) target = path + ".damaged." + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        eng::logError("cannot set the answer history " + path + " aside: " + ec.message());
        return;
    }
    for (const char* journal : {"-wal", "-shm", "-journal"}) fs::remove(path + journal, ec);
    eng::logError("the answer history " + path + " " + why + "; it was set aside as " + target +
                  " and a new one is started");
}

// The report's running totals, kept beside the answers by triggers, so they stay true
// whichever program writes the answers (this version, an older one, another tool): per
// child, UTC day and kind the answers, right answers and seconds; per child and quarter
// of an hour the answers (every offset from UTC in use is whole quarters, so a quarter
// never spans two local days); per child all answers. A total that falls to zero goes.
// They add no schema version: an older version reads and writes the file as before.
const char* const kSummaryTables =
    "CREATE TABLE {db}.answer_day (profile INTEGER NOT NULL, day INTEGER NOT NULL, kind TEXT NOT NULL,"
    "  answers INTEGER NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL,"
    "  PRIMARY KEY (profile, day, kind)) WITHOUT ROWID;"
    "CREATE TABLE {db}.answer_quarter (profile INTEGER NOT NULL, quarter INTEGER NOT NULL,"
    "  answers INTEGER NOT NULL, PRIMARY KEY (profile, quarter)) WITHOUT ROWID;"
    "CREATE TABLE {db}.answer_count (profile INTEGER PRIMARY KEY, answers INTEGER NOT NULL);"
    "INSERT INTO {db}.answer_day SELECT profile, at / 86400, kind, COUNT(*), SUM(correct), SUM(seconds)"
    "  FROM {db}.answer GROUP BY 1, 2, 3;"
    "INSERT INTO {db}.answer_quarter SELECT profile, at / 900, COUNT(*) FROM {db}.answer GROUP BY 1, 2;"
    "INSERT INTO {db}.answer_count SELECT profile, COUNT(*) FROM {db}.answer GROUP BY 1;";

// Adds the answer `r` ("new" or "old") to the totals, or takes it off them.
std::string countIn(const std::string& r) {
    return "INSERT INTO answer_day VALUES (" + r + ".profile, " + r + ".at / 86400, " + r + ".kind, 1, " + r +
           ".correct, " + r + ".seconds) ON CONFLICT (profile, day, kind) DO UPDATE SET answers = answers + 1,"
           " correct = correct + excluded.correct, seconds = seconds + excluded.seconds;"
           "INSERT INTO answer_quarter VALUES (" + r + ".profile, " + r + ".at / 900, 1)"
           " ON CONFLICT (profile, quarter) DO UPDATE SET answers = answers + 1;"
           "INSERT INTO answer_count VALUES (" + r + ".profile, 1)"
           " ON CONFLICT (profile) DO UPDATE SET answers = answers + 1;";
}

std::string countOut(const std::string& r) {
    const std::string day = " WHERE profile = " + r + ".profile AND day = " + r + ".at / 86400 AND kind = " + r + ".kind";
    const std::string quarter = " WHERE profile = " + r + ".profile AND quarter = " + r + ".at / 900";
    const std::string child = " WHERE profile = " + r + ".profile";
    return "UPDATE answer_day SET answers = answers - 1, correct = correct - " + r + ".correct, seconds = seconds - " +
           r + ".seconds" + day + ";DELETE FROM answer_day" + day + " AND answers <= 0;" +
           "UPDATE answer_quarter SET answers = answers - 1" + quarter + ";DELETE FROM answer_quarter" + quarter +
           " AND answers <= 0;" + "UPDATE answer_count SET answers = answers - 1" + child +
           ";DELETE FROM answer_count" + child + " AND answers <= 0;";
}

std::string summaryTriggers(const std::string& schema) {
    const std::string on = " ON answer FOR EACH ROW BEGIN ";
    return "CREATE TRIGGER " + schema + ".answer_counted AFTER INSERT" + on + countIn("new") + " END;" +
           "CREATE TRIGGER " + schema + ".answer_uncounted AFTER DELETE" + on + countOut("old") + " END;" +
           "CREATE TRIGGER " + schema + ".answer_recounted AFTER UPDATE OF profile, at, kind, correct, seconds" + on +
           countOut("old") + countIn("new") + " END;";
}

// Whether `schema` has every total and every trigger that keeps them.
bool summaryComplete(eng::Database& db, const std::string& schema) {
    eng::Statement q = db.prepare("SELECT COUNT(*) FROM " + schema +
                                  ".sqlite_master WHERE name IN ('answer_day', 'answer_quarter', 'answer_count',"
                                  " 'answer_counted', 'answer_uncounted', 'answer_recounted')");
    return q.step() && q.columnInt(0) == 6;
}

// Adds the totals to a file that has none yet (one an older version made), counting the
// answers it holds once.
bool addAnswerSummary(eng::Database& db, const std::string& schema) {
    if (summaryComplete(db, schema)) return true;
    if (!db.exec("BEGIN")) return false;
    for (const char* name : {"answer_counted", "answer_uncounted", "answer_recounted"})
        db.exec("DROP TRIGGER IF EXISTS " + schema + "." + name);
    for (const char* name : {"answer_day", "answer_quarter", "answer_count"})
        db.exec("DROP TABLE IF EXISTS " + schema + "." + name);
    if (!db.exec(inSchema(kSummaryTables, schema)) || !db.exec(summaryTriggers(schema)) || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

}  // namespace

bool migrateAnswerSchema(eng::Database& db, const std::string& schema, bool withTotals) {
    for (int version = db.userVersion(schema); version < kAnswerSchemaVersion; ++version) {
        // Deferred, so it locks only the file it changes, not every one attached.
        if (!db.exec("BEGIN")) return false;
        if (!db.exec(inSchema(kMigrations[version], schema)) || !db.setUserVersion(version + 1, schema) ||
            !db.commit()) {
            db.rollback();
            return false;
        }
    }
    // Without totals the report counts the answers themselves: slower, never wrong, so a
    // file that cannot take them now (a full disk) is used as it is.
    if (withTotals && !addAnswerSummary(db, schema))
        eng::logWarning("the answer totals of " + schema + " could not be added (" + db.lastError() +
                        "); the report counts the answers themselves");
    return true;
}

bool hasAnswerSummary(eng::Database& db, const std::string& schema) { return summaryComplete(db, schema); }

std::string forgetSummarySql(const std::string& schema, int profile) {
    const std::string where = " WHERE profile = " + std::to_string(profile) + ";";
    return "DELETE FROM " + schema + ".answer_day" + where + "DELETE FROM " + schema + ".answer_quarter" + where +
           "DELETE FROM " + schema + ".answer_count" + where;
}

HistoryFileState attachHistoryFile(eng::Database& db, const std::string& path, std::string* reason) {
    // Two tries: the file found, and a new one after setting a damaged one aside.
    for (int attempt = 0; attempt < 2; ++attempt) {
        eng::DbFailure failure = db.attach(path, kStoredSchema, reason);
        if (failure == eng::DbFailure::Damaged) {
            setAside(path, "could not be read");
            continue;
        }
        if (failure != eng::DbFailure::None) return HistoryFileState::Unreachable;

        const std::string stored = kStoredSchema;
        // The browser's file system has no shared memory for a write-ahead log; there the
        // rollback journal is used and flush() writes the folder back. A file that is
        // busy or read-only keeps the mode it has.
        db.exec("PRAGMA " + stored + (eng::persistentFilesNeedSync() ? ".journal_mode = DELETE" : ".journal_mode = WAL"));
        db.exec("PRAGMA " + stored + ".synchronous = NORMAL");
        int version = 0;
        {
            eng::Statement read = db.prepare("PRAGMA " + stored + ".user_version");
            if (!read.step()) {  // not a version 0 to migrate: a file that cannot be read now
                if (reason) *reason = db.lastError();
                read = eng::Statement();
                db.detach(stored);
                return HistoryFileState::Unreachable;
            }
            version = static_cast<int>(read.columnInt(0));
        }
        if (version > kAnswerSchemaVersion) {
            // Written by a newer version of the game: left as it is for that version.
            db.detach(stored);
            eng::logError("the answer history " + path + " was written by a newer version of the game");
            return HistoryFileState::Unusable;
        }
        const bool readOnly = db.readOnly(stored);
        if (version == kAnswerSchemaVersion && answerTableFits(db, stored, !readOnly) == Fit::DoesNotFit) {
            db.detach(stored);
            setAside(path, "has no answer table this version can write");
            continue;
        }
        if (readOnly) {
            eng::logError("the answer history " + path +
                          " is read-only; it is kept as it is and this run's answers are kept in memory beside it");
            if (version == kAnswerSchemaVersion) return HistoryFileState::ReadOnly;
            db.detach(stored);  // nothing in it this version can read
            return HistoryFileState::Unusable;
        }
        if (!migrateAnswerSchema(db, stored, true)) {
            eng::DbFailure why = db.lastFailure();
            std::string error = db.lastError();
            db.detach(stored);
            if (passing(why)) {
                if (reason) *reason = error;
                return HistoryFileState::Unreachable;
            }
            setAside(path, "could not be brought to this version");
            continue;
        }
        return HistoryFileState::Writable;
    }
    return HistoryFileState::Unusable;
}

namespace {
constexpr const char* kWaitingSchema = "waiting";
std::string waitingPath(const std::string& path) { return path + ".waiting"; }
}  // namespace

bool saveWaitingAnswers(eng::Database& db, const std::string& path) {
    if (db.attach(waitingPath(path), kWaitingSchema) != eng::DbFailure::None) return false;
    const bool saved = migrateAnswerSchema(db, kWaitingSchema) &&
                       db.exec(std::string("INSERT INTO waiting.answer (") + kAnswerColumns + ") SELECT " +
                               kAnswerColumns + " FROM main.answer ORDER BY id");
    db.detach(kWaitingSchema);
    return saved;
}

int takeWaitingAnswers(eng::Database& db, const std::string& path) {
    namespace fs = std::filesystem;
    const std::string waiting = waitingPath(path);
    std::error_code ec;
    if (!fs::exists(waiting, ec)) return 0;
    eng::DbFailure failure = db.attach(waiting, kWaitingSchema);
    if (failure == eng::DbFailure::None && (db.userVersion(kWaitingSchema) != kAnswerSchemaVersion ||
                                            answerTableFits(db, kWaitingSchema, false) != Fit::Fits)) {
        db.detach(kWaitingSchema);
        failure = eng::DbFailure::Damaged;  // we write no other
    }
    if (failure == eng::DbFailure::Damaged) setAside(waiting, "of answers waiting could not be read");
    if (failure != eng::DbFailure::None) return 0;
    int taken = -1;
    {
        eng::Statement count = db.prepare("SELECT COUNT(*) FROM waiting.answer");
        if (count.step()) taken = static_cast<int>(count.columnInt(0));
    }
    const bool copied = taken >= 0 && db.exec(std::string("INSERT INTO main.answer (") + kAnswerColumns + ") SELECT " +
                                              kAnswerColumns + " FROM waiting.answer ORDER BY id");
    db.detach(kWaitingSchema);
    if (!copied) return 0;
    // In memory now, as answers of this run: a program killed from here on loses them as it
    // would any answer not yet written.
    fs::remove(waiting, ec);
    fs::remove(waiting + "-journal", ec);
    return taken;
}
