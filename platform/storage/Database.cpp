#include "storage/Database.h"

#include <sqlite3.h>

#include "base/Log.h"

namespace eng {

namespace {

DbFailure failureOf(int code) {
    switch (code & 0xff) {  // the primary code of an extended one
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return DbFailure::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DbFailure::Busy;
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_NOLFS: return DbFailure::Unavailable;
        case SQLITE_READONLY:
        case SQLITE_PERM: return DbFailure::ReadOnly;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return DbFailure::Damaged;
        default: return DbFailure::Other;
    }
}

}  // namespace

const char* dbFailureName(DbFailure failure) {
    switch (failure) {
        case DbFailure::None: return "no failure";
        case DbFailure::Busy: return "in use by another program";
        case DbFailure::Unavailable: return "the disk is full or cannot be read or written";
        case DbFailure::ReadOnly: return "read-only";
        case DbFailure::Damaged: return "damaged";
        case DbFailure::Other: return "does not fit";
    }
    return "unknown";
}

// --- Statement ---------------------------------------------------------------------------

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), done_(other.done_) {
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        done_ = other.done_;
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, int64_t value) {
    if (stmt_) db_->check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (stmt_) db_->check(sqlite3_bind_double(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, const std::string& value) {
    if (stmt_) {
        db_->check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                                     SQLITE_TRANSIENT),
                   "bind");
    }
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (stmt_) db_->check(sqlite3_bind_null(stmt_, index), "bind");
    return *this;
}

bool Statement::step() {
    if (!stmt_) return false;
    int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) return true;
    done_ = code == SQLITE_DONE;
    if (!done_) db_->check(code, "step");
    return false;
}

bool Statement::run() {
    while (step()) {
    }
    return done_;
}

void Statement::reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    done_ = false;
}

int64_t Statement::columnInt(int column) const { return stmt_ ? sqlite3_column_int64(stmt_, column) : 0; }

double Statement::columnDouble(int column) const { return stmt_ ? sqlite3_column_double(stmt_, column) : 0; }

std::string Statement::columnText(int column) const {
    if (!stmt_) return {};
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

bool Statement::columnIsNull(int column) const {
    return !stmt_ || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// --- Database ----------------------------------------------------------------------------

std::unique_ptr<Database> Database::open(const std::string& path, std::string* error) {
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string reason;
    if (code != SQLITE_OK) {
        reason = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    } else {
        // Opening is lazy: reading the schema is what finds a file that is not a
        // database, and a quick check finds one whose pages are damaged.
        sqlite3_busy_timeout(handle, 2000);
        sqlite3_stmt* stmt = nullptr;
        code = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &stmt, nullptr);
        if (code == SQLITE_OK) code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            const unsigned char* result = sqlite3_column_text(stmt, 0);
            std::string verdict = result ? reinterpret_cast<const char*>(result) : "";
            if (verdict != "ok") reason = "damaged: " + verdict;
        } else {
            reason = sqlite3_errmsg(handle);
        }
        sqlite3_finalize(stmt);
    }
    if (!reason.empty()) {
        logWarning("the database " + path + " cannot be used: " + reason);
        if (error) *error = reason;
        sqlite3_close(handle);
        return nullptr;
    }
    return std::unique_ptr<Database>(new Database(handle, path));
}

std::unique_ptr<Database> Database::openInMemory() {
    sqlite3* handle = nullptr;
    if (sqlite3_open(":memory:", &handle) != SQLITE_OK) {
        sqlite3_close(handle);
        return nullptr;
    }
    return std::unique_ptr<Database>(new Database(handle, ":memory:"));
}

Database::~Database() { sqlite3_close(handle_); }

void Database::fail(int code, const std::string& message, const std::string& where) {
    lastError_ = message;
    lastFailure_ = failureOf(code);
    if (lastFailure_ == DbFailure::None) lastFailure_ = DbFailure::Other;
    if (logsFailures_) logWarning("database " + path_ + ": " + message + where);
}

bool Database::check(int code, const char* what) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return true;
    fail(code, std::string(what) + ": " + sqlite3_errmsg(handle_), "");
    return false;
}

bool Database::exec(const std::string& sql) {
    char* message = nullptr;
    int code = sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) fail(code, message ? message : sqlite3_errstr(code), " in: " + sql.substr(0, 80));
    sqlite3_free(message);
    return code == SQLITE_OK;
}

DbFailure Database::attach(const std::string& path, const std::string& schema, std::string* error) {
    const bool logs = logsFailures_;
    logsFailures_ = false;  // one line below says it all
    DbFailure failure = DbFailure::None;
    std::string reason;
    {
        Statement attachIt = prepare("ATTACH DATABASE ? AS " + schema);
        attachIt.bind(1, path);
        if (!attachIt.run()) {
            failure = lastFailure_;
            reason = lastError_;
        }
    }
    if (failure == DbFailure::None) {
        // As in open(): the check reads every page's structure, so a damaged file shows.
        {
            Statement check = prepare("PRAGMA " + schema + ".quick_check");
            if (check.step()) {
                std::string verdict = check.columnText(0);
                if (verdict != "ok") {
                    failure = DbFailure::Damaged;
                    reason = "damaged: " + verdict;
                }
            } else {
                failure = lastFailure_ == DbFailure::None ? DbFailure::Other : lastFailure_;
                reason = lastError_;
            }
        }
        if (failure != DbFailure::None) detach(schema);
    }
    logsFailures_ = logs;
    if (failure != DbFailure::None) {
        lastFailure_ = failure;
        lastError_ = reason;
        if (logs) logWarning("the database " + path + " cannot be used: " + reason);
        if (error) *error = reason;
    }
    return failure;
}

void Database::detach(const std::string& schema) { exec("DETACH DATABASE " + schema); }

bool Database::readOnly(const std::string& schema) const { return sqlite3_db_readonly(handle_, schema.c_str()) == 1; }

void Database::setBusyTimeout(int milliseconds) { sqlite3_busy_timeout(handle_, milliseconds); }

Statement Database::prepare(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (!check(sqlite3_prepare_v2(handle_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr),
               "prepare")) {
        return Statement();
    }
    return Statement(this, stmt);
}

int Database::userVersion(const std::string& schema) {
    Statement stmt = prepare("PRAGMA " + schema + ".user_version");
    return stmt.step() ? static_cast<int>(stmt.columnInt(0)) : 0;
}

bool Database::setUserVersion(int version, const std::string& schema) {
    return exec("PRAGMA " + schema + ".user_version = " + std::to_string(version));
}

bool Database::begin() { return exec("BEGIN IMMEDIATE"); }

bool Database::commit() { return exec("COMMIT"); }

void Database::rollback() {
    if (!sqlite3_get_autocommit(handle_)) exec("ROLLBACK");
}

int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(handle_); }

}  // namespace eng
