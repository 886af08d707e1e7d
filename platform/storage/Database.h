// A small SQL database over SQLite: one file, statements prepared once and stepped, and
// transactions. The same code runs on the desktop (Debian's libsqlite3) and in the browser
// (SQLite compiled into the program, its file on the browser's persistent file system).
//
// Nothing here throws or aborts: a call that fails logs the reason, remembers it in
// lastError() and returns false (or an empty result), so a damaged database never stops
// the game. Callers decide what to do with a database that does not open (set it aside).
//
// A failure also says what kind it is (lastFailure()), because the right answer differs:
// a damaged file is set aside, while a full disk, a file another program holds or a
// read-only file is a passing state of the machine and the data in it must be kept.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Database;

enum class DbFailure {
    None,
    Busy,         // another connection holds the lock it needs
    Unavailable,  // the disk is full, an I/O error, or the file cannot be opened now
    ReadOnly,     // the file or its folder may not be written
    Damaged,      // not a database, or its pages are broken
    Other,        // anything else (a statement that does not fit the schema, ...)
};
const char* dbFailureName(DbFailure failure);

// One prepared statement. Parameters count from 1, columns from 0 (as in SQLite).
class Statement {
public:
    Statement() = default;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool valid() const { return stmt_ != nullptr; }

    Statement& bind(int index, int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const std::string& value);
    Statement& bindNull(int index);

    // Steps once: true while a row is there to read. A finished statement and an error
    // both return false; done() tells them apart.
    bool step();
    bool done() const { return done_; }
    // Runs a statement that returns no rows; true when it finished without an error.
    bool run();
    void reset();

    int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    bool columnIsNull(int column) const;

private:
    friend class Database;
    Statement(Database* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    Database* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool done_ = false;
};

class Database {
public:
    // Opens (creating it if needed) the database file and checks that it is one. Returns
    // null when the file cannot be opened or is not a database; *error says why.
    static std::unique_ptr<Database> open(const std::string& path, std::string* error = nullptr);
    // An in-memory database, for tests and for play without a writable folder.
    static std::unique_ptr<Database> openInMemory();
    ~Database();

    bool exec(const std::string& sql);
    Statement prepare(const std::string& sql);

    // Attaches a database file under `schema` (its tables are then "schema.table") and
    // checks it as open() does. On a failure nothing stays attached and the result says
    // what kind of failure it was; *error says why.
    DbFailure attach(const std::string& path, const std::string& schema, std::string* error = nullptr);
    void detach(const std::string& schema);
    // True when the database under `schema` may only be read (a read-only file).
    bool readOnly(const std::string& schema = "main") const;

    int userVersion(const std::string& schema = "main");
    bool setUserVersion(int version, const std::string& schema = "main");

    // How long a statement waits for a lock another connection holds before it fails
    // with DbFailure::Busy.
    void setBusyTimeout(int milliseconds);
    // While false, failures are only remembered (lastFailure()), not logged: for callers
    // that retry and log an outage once themselves.
    void setLogsFailures(bool logs) { logsFailures_ = logs; }

    bool begin();
    bool commit();
    void rollback();

    int64_t lastInsertId() const;
    const std::string& lastError() const { return lastError_; }
    DbFailure lastFailure() const { return lastFailure_; }
    const std::string& path() const { return path_; }

private:
    friend class Statement;
    Database(sqlite3* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
    bool check(int code, const char* what);
    void fail(int code, const std::string& message, const std::string& where);
    sqlite3* handle_;
    std::string path_;
    std::string lastError_;
    DbFailure lastFailure_ = DbFailure::None;
    bool logsFailures_ = true;
};

// Begins a transaction and rolls it back when it goes out of scope uncommitted, so an
// early return never leaves half a change behind.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db), open_(db.begin()) {}
    ~Transaction() {
        if (open_) db_.rollback();
    }
    bool commit() {
        if (!open_) return false;
        open_ = false;
        return db_.commit();
    }

private:
    Database& db_;
    bool open_;
};

}  // namespace eng
