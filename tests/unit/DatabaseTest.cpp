// The SQL database layer: statements with parameters, transactions that roll back when
// left uncommitted, the schema version, and files that are not databases refused with a
// log line instead of a crash.
#include <gtest/gtest.h>

#include "storage/Database.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Opens history.db in the given folder and makes sure the table exists. IF NOT EXISTS lets the
// same call work on a new file and on one that already has the table.
std::unique_ptr<eng::Database> openAnswers(const test::TempDir& dir) {
    auto db = eng::Database::open(dir.file("history.db"));
    EXPECT_NE(db, nullptr);
    EXPECT_TRUE(db->exec("CREATE TABLE IF NOT EXISTS answer (kind TEXT, given INTEGER, seconds REAL)"));
    return db;
}

int countRows(eng::Database& db) {
    eng::Statement count = db.prepare("SELECT COUNT(*) FROM answer");
    // Returns -1 when the query yields no row, so a failed count cannot pass for an empty table.
    return count.step() ? static_cast<int>(count.columnInt(0)) : -1;
}

}  // namespace

TEST(Database, StoresRowsThatAReopenedFileReadsBack) {
    test::TempDir dir;
    {
        // The inner block closes this connection before the file is opened again, so the rows read
        // later come from the file.
        auto db = openAnswers(dir);
        eng::Statement insert = db->prepare("INSERT INTO answer VALUES (?, ?, ?)");
        for (int i = 0; i < 3; ++i) {
            // The quote inside the text would end a literal in pasted SQL, but a bound value is
            // taken as it is. Parameters count from 1, while the columns read below count from 0.
            insert.bind(1, std::string("kind'") + std::to_string(i)).bind(2, i * 10).bind(3, 1.5 * i);
            EXPECT_TRUE(insert.run());
            // The statement must be reset before it can take new values and run again.
            insert.reset();
        }
        EXPECT_EQ(db->lastInsertId(), 3);
    }
    auto db = eng::Database::open(dir.file("history.db"));
    ASSERT_NE(db, nullptr);
    eng::Statement select = db->prepare("SELECT kind, given, seconds FROM answer ORDER BY given");
    std::vector<std::string> kinds;
    while (select.step()) {
        kinds.push_back(select.columnText(0));
        // Seconds are 1.5 * i and given is 10 * i, so their ratio is 0.15: for i = 2 that is 3.0
        // and 20.
        EXPECT_DOUBLE_EQ(select.columnDouble(2), select.columnInt(1) * 0.15);
    }
    // step also returns false on an error, so done confirms that the loop ended because the rows
    // ran out.
    EXPECT_TRUE(select.done());
    EXPECT_EQ(kinds, (std::vector<std::string>{"kind'0", "kind'1", "kind'2"}));
}

TEST(Database, TransactionLeftUncommittedRollsBack) {
    test::TempDir dir;
    auto db = openAnswers(dir);
    {
        // Leaving the block without commit destroys the transaction, and that undoes the insert.
        eng::Transaction tx(*db);
        EXPECT_TRUE(db->exec("INSERT INTO answer VALUES ('a', 1, 1)"));
    }
    EXPECT_EQ(countRows(*db), 0);
    {
        eng::Transaction tx(*db);
        EXPECT_TRUE(db->exec("INSERT INTO answer VALUES ('a', 1, 1)"));
        EXPECT_TRUE(tx.commit());
    }
    EXPECT_EQ(countRows(*db), 1);
}

TEST(Database, KeepsTheSchemaVersion) {
    test::TempDir dir;
    {
        auto db = openAnswers(dir);
        // A new database file starts at version 0.
        EXPECT_EQ(db->userVersion(), 0);
        EXPECT_TRUE(db->setUserVersion(3));
    }
    EXPECT_EQ(eng::Database::open(dir.file("history.db"))->userVersion(), 3);
}

TEST(Database, BadSqlIsReportedNotFatal) {
    auto db = eng::Database::openInMemory();
    ASSERT_NE(db, nullptr);
    test::LogCapture log;
    EXPECT_FALSE(db->exec("SELEC nonsense"));
    EXPECT_FALSE(db->prepare("SELECT * FROM missing").valid());
    // A failed prepare still returns a statement object. Stepping or running it gives false, so
    // callers need not test it first.
    eng::Statement none = db->prepare("SELECT * FROM missing");
    EXPECT_FALSE(none.step());
    EXPECT_FALSE(none.run());
    EXPECT_NE(db->lastError().find("missing"), std::string::npos);
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"missing"}));
}

TEST(Database, AFileThatIsNotADatabaseIsRefused) {
    test::TempDir dir;
    // SQLite files begin with a fixed header text, which 4096 letters x do not have.
    dir.write("history.db", std::string(4096, 'x'));
    test::LogCapture log;
    std::string error;
    EXPECT_EQ(eng::Database::open(dir.file("history.db"), &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"history.db", "cannot be used"}));
    // Refusing the file must not change a single byte of it.
    EXPECT_EQ(dir.read("history.db"), std::string(4096, 'x')) << "the file is left for the caller to set aside";
}
