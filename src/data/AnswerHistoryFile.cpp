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

}  // namespace

bool migrateAnswerSchema(eng::Database& db, const std::string& schema) {
    for (int version = db.userVersion(schema); version < kAnswerSchemaVersion; ++version) {
        // Deferred, so it locks only the file it changes, not every one attached.
        if (!db.exec("BEGIN")) return false;
        if (!db.exec(inSchema(kMigrations[version], schema)) || !db.setUserVersion(version + 1, schema) ||
            !db.commit()) {
            db.rollback();
            return false;
        }
    }
    return true;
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
        if (!migrateAnswerSchema(db, stored)) {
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
