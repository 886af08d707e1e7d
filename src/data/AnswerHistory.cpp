#include "data/AnswerHistory.h"

#include "data/AnswerHistoryFile.h"

#include "base/Log.h"
#include "data/CsvField.h"
#include "storage/Database.h"
#include "storage/PersistentFiles.h"

namespace {

// How long a write waits for a lock another program holds: not at all during play (the
// answers wait in memory instead of the frame waiting), briefly at a chapter's end or on
// opening, and longest when the program ends and memory is about to go.
constexpr int kPlayWaitMs = 0;
constexpr int kFlushWaitMs = 50;
constexpr int kClosingWaitMs = 500;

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
    std::unique_ptr<AnswerHistory> history(new AnswerHistory(eng::Database::openInMemory(), path));
    history->db_->setBusyTimeout(kFlushWaitMs);
    history->attachFile();
    history->takeBackWaitingAnswers();
    history->db_->setBusyTimeout(kPlayWaitMs);
    return history;
}

void AnswerHistory::takeBackWaitingAnswers() {
    if (file_ == File::Unusable) return;
    db_->setLogsFailures(false);
    const int waited = takeWaitingAnswers(*db_, path_);
    db_->setLogsFailures(true);
    if (waited == 0) return;
    eng::logInfo(std::to_string(waited) + " answers that waited beside the answer history " + path_ + " are back");
    writeKept(kFlushWaitMs, false);
}

std::unique_ptr<AnswerHistory> AnswerHistory::openInMemory() {
    return std::unique_ptr<AnswerHistory>(new AnswerHistory(eng::Database::openInMemory(), std::string()));
}

AnswerHistory::AnswerHistory(std::unique_ptr<eng::Database> db, std::string path)
    : db_(std::move(db)), path_(std::move(path)) {
    migrateAnswerSchema(*db_, "main");
}

AnswerHistory::~AnswerHistory() {
    if (path_.empty() || file_ == File::Unusable) return;
    writeKept(kClosingWaitMs, true);
    const int unwritten = unwrittenAnswers();
    if (unwritten == 0) return;
    db_->setLogsFailures(false);
    const bool saved = saveWaitingAnswers(*db_, path_);
    db_->setLogsFailures(true);
    if (saved)
        eng::logWarning(std::to_string(unwritten) + " answers the answer history " + path_ +
                        " could not take wait beside it for the next start");
    else
        eng::logError(std::to_string(unwritten) + " answers could not be written to the answer history " + path_ +
                      " and are lost");
}

void AnswerHistory::attachFile() {
    std::string reason;
    db_->setLogsFailures(false);  // what matters is logged here, once
    HistoryFileState state = attachHistoryFile(*db_, path_, &reason);
    fileTotals_ = state == HistoryFileState::Writable || state == HistoryFileState::ReadOnly
                      ? hasAnswerSummary(*db_, kStoredSchema)
                      : false;
    db_->setLogsFailures(true);
    switch (state) {
        case HistoryFileState::Writable: file_ = File::Writable; break;
        case HistoryFileState::ReadOnly: file_ = File::ReadOnly; break;
        case HistoryFileState::Unreachable:
            file_ = File::Unreachable;
            noteOutage(reason);
            break;
        case HistoryFileState::Unusable:
            file_ = File::Unusable;
            eng::logError("the answer history is kept in memory for this run only");
            break;
    }
}

void AnswerHistory::noteOutage(const std::string& reason) {
    if (outageLogged_) return;
    outageLogged_ = true;
    eng::logWarning("the answer history " + path_ + " cannot be written now (" + reason +
                  "); the answers are kept in memory and written to it as soon as it can be");
}

bool AnswerHistory::writeKept(int busyWaitMs, bool reopen) {
    if (file_ == File::Unreachable && reopen) {
        db_->setBusyTimeout(busyWaitMs);
        attachFile();
    }
    if (file_ != File::Writable) return false;
    const int kept = unwrittenAnswers();
    if (kept == 0 && forgetting_.empty()) return true;

    db_->setBusyTimeout(busyWaitMs);
    db_->setLogsFailures(false);  // an outage is logged once below, not at every answer
    bool written = db_->exec("BEGIN");
    // The forgotten profiles' answers go first, so a new child given the number keeps its own.
    for (int profile : forgetting_) {
        if (fileTotals_) written = written && db_->exec(forgetSummarySql(kStoredSchema, profile));
        written = written && db_->exec("DELETE FROM stored.answer WHERE profile = " + std::to_string(profile));
    }
    written = written && db_->exec(std::string("INSERT INTO stored.answer (") + kAnswerColumns + ") SELECT " + kAnswerColumns +
                                   " FROM main.answer ORDER BY id");
    // Only the file changes in this transaction, so its commit is the file's own, whole or not at all.
    written = written && db_->exec("COMMIT");
    const eng::DbFailure failure = db_->lastFailure();
    const std::string error = db_->lastError();
    if (!written) db_->rollback();
    db_->setLogsFailures(true);
    db_->setBusyTimeout(kPlayWaitMs);

    if (written) {
        db_->exec("DELETE FROM main.answer");
        forgetting_.clear();
        if (outageLogged_) {
            eng::logInfo("the answer history " + path_ + " is written again" +
                         (kept ? "; " + std::to_string(kept) + " answers kept in memory went to it" : ""));
            outageLogged_ = false;
        }
        return true;
    }
    if (failure == eng::DbFailure::ReadOnly) {
        file_ = File::ReadOnly;
        eng::logError("the answer history " + path_ +
                      " is read-only; it is kept as it is and this run's answers are kept in memory beside it");
    } else {
        noteOutage(error);
    }
    return false;
}

bool AnswerHistory::inMemory() const { return file_ != File::Writable && file_ != File::Unreachable; }

int AnswerHistory::unwrittenAnswers() const {
    eng::Statement q = db_->prepare("SELECT COUNT(*) FROM main.answer");
    return q.step() ? static_cast<int>(q.columnInt(0)) : 0;
}

std::string AnswerHistory::answers() const {
    const std::string inMemory = "SELECT 1 AS source, id, " + std::string(kAnswerColumns) + " FROM main.answer";
    if (!fileAttached()) return "(" + inMemory + ")";
    std::string forgotten;
    for (int profile : forgetting_) forgotten += (forgotten.empty() ? "" : ", ") + std::to_string(profile);
    const std::string inFile = "SELECT 0 AS source, id, " + std::string(kAnswerColumns) + " FROM stored.answer" +
                               (forgotten.empty() ? "" : " WHERE profile NOT IN (" + forgotten + ")");
    // Mostly memory holds nothing: the file alone is a query SQLite plans as if on the table.
    if (unwrittenAnswers() == 0) return "(" + inFile + ")";
    return "(" + inFile + " UNION ALL " + inMemory + ")";
}

bool AnswerHistory::record(const AnswerRecord& a) {
    eng::Statement insert = db_->prepare(std::string("INSERT INTO main.answer (") + kAnswerColumns +
                                         ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, a.profile).bind(2, a.at).bind(3, std::string(answerModeName(a.mode))).bind(4, a.grade);
    insert.bind(5, a.chapter).bind(6, a.kind).bind(7, a.given).bind(8, a.correct ? 1 : 0);
    insert.bind(9, a.firstTry ? 1 : 0).bind(10, a.seconds);
    if (!insert.run()) return false;
    ++taken_;
    writeKept(kPlayWaitMs, false);
    return true;
}

void AnswerHistory::flush() {
    if (path_.empty()) return;
    writeKept(kFlushWaitMs, true);
    if (fileAttached()) eng::syncPersistentFiles();
}

bool AnswerHistory::forgetProfile(int profile) {
    eng::Statement inMemory = db_->prepare("DELETE FROM main.answer WHERE profile = ?");
    inMemory.bind(1, profile);
    if (!inMemory.run()) return false;
    if (file_ == File::None || file_ == File::Unusable) return true;  // no file holds any
    // Until the file lets them go, its answers of the profile are no longer shown.
    forgetting_.insert(profile);
    if (writeKept(kPlayWaitMs, false)) return true;
    if (!fileAttached()) return false;
    eng::Statement stored = db_->prepare("SELECT COUNT(*) FROM stored.answer WHERE profile = ?");
    stored.bind(1, profile);
    if (stored.step() && stored.columnInt(0) == 0) {
        forgetting_.erase(profile);  // none to wait for
        return true;
    }
    return false;
}

namespace {
constexpr int64_t kDay = 86400;
constexpr int64_t kQuarter = 900;  // every offset from UTC in use is whole quarters of an hour
}  // namespace

std::string AnswerHistory::kindTotals(int profile, int64_t since) const {
    const std::string child = std::to_string(profile);
    const std::string fromSince = " WHERE profile = " + child + " AND at >= " + std::to_string(since);
    std::string rows = "SELECT kind, 1 AS n, correct AS c, seconds AS s FROM main.answer" + fromSince;
    if (!fileCounts(profile)) return "(" + rows + ")";
    if (!fileTotals_) return "(" + rows + " UNION ALL SELECT kind, 1, correct, seconds FROM stored.answer" + fromSince + ")";
    const int64_t firstDay = since <= 0 ? 0 : (since + kDay - 1) / kDay;  // the first whole UTC day
    return "(" + rows + " UNION ALL SELECT kind, answers, correct, seconds FROM stored.answer_day WHERE profile = " +
           child + " AND day >= " + std::to_string(firstDay) +
           " UNION ALL SELECT kind, 1, correct, seconds FROM stored.answer" + fromSince + " AND at < " +
           std::to_string(firstDay * kDay) + ")";
}

std::vector<KindSummary> AnswerHistory::summaryByKind(int profile, int64_t since) const {
    eng::Statement q = db_->prepare("SELECT kind, SUM(n), SUM(c), SUM(s) / SUM(n) FROM " + kindTotals(profile, since) +
                                    " GROUP BY kind ORDER BY SUM(n) DESC, kind");
    std::vector<KindSummary> rows;
    while (q.step()) {
        rows.push_back({q.columnText(0), static_cast<int>(q.columnInt(1)), static_cast<int>(q.columnInt(2)),
                        q.columnDouble(3)});
    }
    return rows;
}

std::vector<KindMisses> AnswerHistory::mostMissed(int profile, int64_t since, int limit) const {
    eng::Statement q = db_->prepare("SELECT kind, SUM(n) - SUM(c) AS misses FROM " + kindTotals(profile, since) +
                                    " GROUP BY kind HAVING misses > 0 ORDER BY misses DESC, kind LIMIT ?");
    q.bind(1, limit);
    std::vector<KindMisses> rows;
    while (q.step()) rows.push_back({q.columnText(0), static_cast<int>(q.columnInt(1))});
    return rows;
}

std::vector<FirstTry> AnswerHistory::latestFirstTries(int profile, int grade, int limit) const {
    eng::Statement q = db_->prepare("SELECT kind, chapter, correct FROM " + answers() +
                                    " WHERE profile = ? AND grade = ? AND first_try = 1"
                                    " ORDER BY at DESC, source DESC, id DESC LIMIT ?");
    q.bind(1, profile).bind(2, grade).bind(3, limit);
    std::vector<FirstTry> rows;
    while (q.step()) rows.push_back({q.columnText(0), static_cast<int>(q.columnInt(1)), q.columnInt(2) != 0});
    return rows;
}

int AnswerHistory::daysPlayed(int profile, int64_t since, int64_t utcOffset) const {
    // Integer division rounds toward zero; times before 1970 do not occur.
    if (fileCounts(profile) && fileTotals_ && since % kQuarter == 0 && utcOffset % kQuarter == 0) {
        // A quarter of an hour lies within one local day, so its start tells the day.
        eng::Statement q = db_->prepare(
            "SELECT COUNT(DISTINCT (quarter * 900 + ?1) / 86400) FROM (SELECT quarter FROM stored.answer_quarter"
            " WHERE profile = ?2 AND quarter >= ?3 UNION ALL SELECT at / 900 FROM main.answer WHERE profile = ?2"
            " AND at >= ?4)");
        q.bind(1, utcOffset).bind(2, profile).bind(3, since / kQuarter).bind(4, since);
        return q.step() ? static_cast<int>(q.columnInt(0)) : 0;
    }
    eng::Statement q = db_->prepare(
        "SELECT COUNT(DISTINCT (at + ?) / 86400) FROM " + answers() + " WHERE profile = ? AND at >= ?");
    q.bind(1, utcOffset).bind(2, profile).bind(3, since);
    return q.step() ? static_cast<int>(q.columnInt(0)) : 0;
}

int AnswerHistory::answerCount(int profile) const {
    std::string counts = "SELECT COUNT(*) AS n FROM main.answer WHERE profile = ?1";
    if (fileCounts(profile))
        counts += fileTotals_ ? " UNION ALL SELECT answers FROM stored.answer_count WHERE profile = ?1"
                              : " UNION ALL SELECT COUNT(*) FROM stored.answer WHERE profile = ?1";
    eng::Statement q = db_->prepare("SELECT COALESCE(SUM(n), 0) FROM (" + counts + ")");
    q.bind(1, profile);
    return q.step() ? static_cast<int>(q.columnInt(0)) : 0;
}

int AnswerHistory::appendCsvRows(int profile, CsvCursor& cursor, int maxRows, std::string& out) const {
    // The next rows in (at, source, id) order: each side's own next ones by its (profile,
    // at) index, the two merged. A side's rows at the cursor's second are done when the
    // cursor is past that side (the file's come before memory's at the same second).
    const std::string columns = "strftime('%Y-%m-%dT%H:%M:%SZ', at, 'unixepoch') AS t, mode, grade, chapter, kind,"
                                " given, correct, first_try, seconds, at, id";
    const std::string page = " WHERE profile = ?1 AND (at, id) > (?2, ?{}) ORDER BY at, id LIMIT ?5)";
    auto side = [&](int source, const std::string& schema, const char* bound) {
        std::string where = page;
        where.replace(where.find("{}"), 2, bound);
        return "SELECT * FROM (SELECT " + std::to_string(source) + " AS source, " + columns + " FROM " + schema +
               ".answer" + where;
    };
    std::string sql = side(1, "main", "4");
    if (fileCounts(profile)) sql = side(0, kStoredSchema, "3") + " UNION ALL " + sql;
    eng::Statement q = db_->prepare(sql + " ORDER BY at, source, id LIMIT ?5");
    q.bind(1, profile).bind(2, cursor.at);
    q.bind(3, cursor.source == 0 ? cursor.id : INT64_MAX).bind(4, cursor.source == 1 ? cursor.id : INT64_MIN);
    q.bind(5, maxRows);
    int rows = 0;
    while (q.step()) {
        // source 0, t 1, mode 2, grade 3, chapter 4, kind 5, given 6, correct 7, first_try 8, seconds 9, at 10, id 11
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", q.columnDouble(9));
        out += q.columnText(1) + "," + q.columnText(2) + "," + q.columnText(3) + "," + q.columnText(4) + "," +
               csvField(q.columnText(5)) + "," + csvField(q.columnText(6)) + "," + q.columnText(7) + "," +
               q.columnText(8) + "," + seconds + "\n";
        cursor = {q.columnInt(10), static_cast<int>(q.columnInt(0)), q.columnInt(11)};
        ++rows;
    }
    return rows;
}

std::string AnswerHistory::exportCsv(int profile) const {
    std::string csv = kCsvHeader;
    CsvCursor cursor;
    while (appendCsvRows(profile, cursor, 5000, csv) > 0) {
    }
    return csv;
}

namespace {
std::unique_ptr<AnswerHistory> history;
std::string openedFor;
}  // namespace

AnswerHistory& g_answerHistory() {
    std::string folder = eng::mayWritePersistentFiles() ? eng::persistentFolder() : std::string();
    if (!history || folder != openedFor) {
        history.reset();  // one connection at a time
        history = folder.empty() ? AnswerHistory::openInMemory() : AnswerHistory::open(folder + "/history.db");
        openedFor = folder;
    }
    return *history;
}

void g_closeAnswerHistory() {
    history.reset();  // its destructor writes what waits in memory
    openedFor.clear();
}
