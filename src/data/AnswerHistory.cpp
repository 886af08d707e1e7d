#include "data/AnswerHistory.h"

#include <filesystem>

#include "base/Log.h"
#include "data/CsvField.h"
#include "storage/Database.h"
#include "storage/PersistentFiles.h"

namespace {

// Each entry takes the schema from the version before it to the next one; the database
// remembers how far it got in PRAGMA user_version.
const char* const kMigrations[] = {
    // 0 -> 1: the answers.
    "CREATE TABLE answer ("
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
    "CREATE INDEX answer_by_profile_time ON answer (profile, at);",
};
static_assert(std::size(kMigrations) == AnswerHistory::kSchemaVersion);

// Moves a database that cannot be used out of the way, with its journal files, under a
// name no earlier copy has.
void setAside(const std::string& path) {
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
    eng::logError("the answer history " + path + " could not be read; it was set aside as " + target +
                  " and a new one is started");
}

}  // namespace

const char* answerModeName(AnswerMode mode) {
    switch (mode) {
        case AnswerMode::Quiz: return "quiz";
        case AnswerMode::Calm: return "calm";
        case AnswerMode::Practice: return "practice";
        case AnswerMode::Crossword: return "crossword";
    }
    return "quiz";
}

std::unique_ptr<AnswerHistory> AnswerHistory::open(const std::string& path) {
    std::unique_ptr<eng::Database> db = eng::Database::open(path);
    if (!db) {
        setAside(path);
        db = eng::Database::open(path);
    }
    if (db) {
        // The browser's file system has no shared memory for a write-ahead log; there the
        // rollback journal is used and flush() writes the folder back.
        db->exec(eng::persistentFilesNeedSync() ? "PRAGMA journal_mode = DELETE" : "PRAGMA journal_mode = WAL");
        db->exec("PRAGMA synchronous = NORMAL");
        if (db->userVersion() > kSchemaVersion) {
            // Written by a newer version of the game: left as it is for that version.
            eng::logError("the answer history " + path + " was written by a newer version of the game");
        } else {
            std::unique_ptr<AnswerHistory> history(new AnswerHistory(std::move(db), false));
            if (history->migrate()) return history;
            history.reset();
            setAside(path);
            if ((db = eng::Database::open(path))) {
                history.reset(new AnswerHistory(std::move(db), false));
                if (history->migrate()) return history;
            }
        }
    }
    eng::logError("the answer history is kept in memory for this run only");
    return openInMemory();
}

std::unique_ptr<AnswerHistory> AnswerHistory::openInMemory() {
    std::unique_ptr<AnswerHistory> history(new AnswerHistory(eng::Database::openInMemory(), true));
    history->migrate();
    return history;
}

AnswerHistory::AnswerHistory(std::unique_ptr<eng::Database> db, bool inMemory)
    : db_(std::move(db)), inMemory_(inMemory) {}

AnswerHistory::~AnswerHistory() = default;

bool AnswerHistory::migrate() {
    for (int version = db_->userVersion(); version < kSchemaVersion; ++version) {
        eng::Transaction tx(*db_);
        if (!db_->exec(kMigrations[version]) || !db_->setUserVersion(version + 1) || !tx.commit()) return false;
    }
    return true;
}

bool AnswerHistory::record(const AnswerRecord& a) {
    eng::Statement insert = db_->prepare(
        "INSERT INTO answer (profile, at, mode, grade, chapter, kind, given, correct, first_try, seconds)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, a.profile).bind(2, a.at).bind(3, std::string(answerModeName(a.mode))).bind(4, a.grade);
    insert.bind(5, a.chapter).bind(6, a.kind).bind(7, a.given).bind(8, a.correct ? 1 : 0);
    insert.bind(9, a.firstTry ? 1 : 0).bind(10, a.seconds);
    return insert.run();
}

void AnswerHistory::flush() {
    if (!inMemory_) eng::syncPersistentFiles();
}

std::vector<KindSummary> AnswerHistory::summaryByKind(int profile, int64_t since) const {
    eng::Statement q = db_->prepare(
        "SELECT kind, COUNT(*), SUM(correct), AVG(seconds) FROM answer"
        " WHERE profile = ? AND at >= ? GROUP BY kind ORDER BY COUNT(*) DESC, kind");
    q.bind(1, profile).bind(2, since);
    std::vector<KindSummary> rows;
    while (q.step()) {
        rows.push_back({q.columnText(0), static_cast<int>(q.columnInt(1)), static_cast<int>(q.columnInt(2)),
                        q.columnDouble(3)});
    }
    return rows;
}

std::vector<KindMisses> AnswerHistory::mostMissed(int profile, int64_t since, int limit) const {
    eng::Statement q = db_->prepare(
        "SELECT kind, SUM(1 - correct) AS misses FROM answer WHERE profile = ? AND at >= ?"
        " GROUP BY kind HAVING misses > 0 ORDER BY misses DESC, kind LIMIT ?");
    q.bind(1, profile).bind(2, since).bind(3, limit);
    std::vector<KindMisses> rows;
    while (q.step()) rows.push_back({q.columnText(0), static_cast<int>(q.columnInt(1))});
    return rows;
}

int AnswerHistory::daysPlayed(int profile, int64_t since, int64_t utcOffset) const {
    // Integer division rounds toward zero; times before 1970 do not occur.
    eng::Statement q = db_->prepare(
        "SELECT COUNT(DISTINCT (at + ?) / 86400) FROM answer WHERE profile = ? AND at >= ?");
    q.bind(1, utcOffset).bind(2, profile).bind(3, since);
    return q.step() ? static_cast<int>(q.columnInt(0)) : 0;
}

int AnswerHistory::answerCount(int profile) const {
    eng::Statement q = db_->prepare("SELECT COUNT(*) FROM answer WHERE profile = ?");
    q.bind(1, profile);
    return q.step() ? static_cast<int>(q.columnInt(0)) : 0;
}

std::string AnswerHistory::exportCsv(int profile) const {
    eng::Statement q = db_->prepare(
        "SELECT strftime('%Y-%m-%dT%H:%M:%SZ', at, 'unixepoch'), mode, grade, chapter, kind, given,"
        " correct, first_try, seconds FROM answer WHERE profile = ? ORDER BY at, id");
    q.bind(1, profile);
    std::string csv = "time,mode,grade,chapter,kind,answer,correct,first_try,seconds\n";
    while (q.step()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", q.columnDouble(8));
        csv += q.columnText(0) + "," + q.columnText(1) + "," + q.columnText(2) + "," + q.columnText(3) + "," +
               csvField(q.columnText(4)) + "," + csvField(q.columnText(5)) + "," + q.columnText(6) + "," +
               q.columnText(7) + "," + seconds + "\n";
    }
    return csv;
}

bool AnswerHistory::forgetProfile(int profile) {
    eng::Statement q = db_->prepare("DELETE FROM answer WHERE profile = ?");
    q.bind(1, profile);
    return q.run();
}

namespace {
std::unique_ptr<AnswerHistory> g_history;
std::string g_historyFolder;  // the data folder g_history was opened for
}  // namespace

void g_closeAnswerHistory() {
    if (g_history) g_history->flush();
    g_history.reset();
    g_historyFolder.clear();
}

AnswerHistory& g_answerHistory() {
    std::unique_ptr<AnswerHistory>& history = g_history;
    std::string& openedFor = g_historyFolder;
    std::string folder = eng::mayWritePersistentFiles() ? eng::persistentFolder() : std::string();
    if (!history || folder != openedFor) {
        history.reset();  // one connection at a time
        history = folder.empty() ? AnswerHistory::openInMemory() : AnswerHistory::open(folder + "/history.db");
        openedFor = folder;
    }
    return *history;
}
