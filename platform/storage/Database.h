// A small SQL database over SQLite: one file, statements prepared once and stepped, and
// transactions. The same code runs on the desktop (Debian's libsqlite3) and in the browser
// (SQLite compiled into the program, its file on the browser's persistent file system).
//
// Nothing here throws or aborts: a call that fails logs the reason, remembers it in
// lastError() and returns false (or an empty result), so a damaged database never stops
// the game. Callers decide what to do with a database that does not open (set it aside).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Database;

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

    int userVersion();
    bool setUserVersion(int version);

    bool begin();
    bool commit();
    void rollback();

    int64_t lastInsertId() const;
    const std::string& lastError() const { return lastError_; }
    const std::string& path() const { return path_; }

private:
    friend class Statement;
    Database(sqlite3* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
    bool check(int code, const char* what);
    sqlite3* handle_;
    std::string path_;
    std::string lastError_;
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
