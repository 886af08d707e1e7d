#include "data/YearOfPlay.h"

#include <cstdlib>

#include "storage/Database.h"

bool g_writeYearOfPlay(const std::string& path, int profile, int answers, int64_t now) {
    AnswerHistory::open(path);  // the schema, when the file is new
    auto connection = eng::Database::open(path);
    if (!connection) return false;
    eng::Database& db = *connection;
    srand48(7);
    eng::Transaction transaction(db);
    eng::Statement insert = db.prepare(
        "INSERT INTO answer (profile, at, mode, grade, chapter, kind, given, correct, first_try, seconds)"
        " VALUES (?, ?, 'quiz', 1, ?, ?, '7', ?, 1, ?)");
    if (!insert.valid()) return false;
    for (int i = 0; i < answers; ++i) {
        insert.bind(1, profile).bind(2, now - static_cast<int64_t>(365.0 * 86400 * i / answers)).bind(3, 1 + i % 27);
        insert.bind(4, "Kind" + std::to_string(lrand48() % 44)).bind(5, lrand48() % 5 != 0 ? 1 : 0);
        insert.bind(6, 2.0 + static_cast<double>(lrand48() % 80) / 10.0);
        if (!insert.run()) return false;
        insert.reset();
    }
    return transaction.commit();
}

int g_runReportQueries(const AnswerHistory& history, int profile, int64_t now) {
    // The 30 local days the report shows, one hour east of UTC.
    const int64_t day = 86400, offset = 3600;
    const int64_t since = (now + offset) / day * day - offset - 29 * day;
    int rows = static_cast<int>(history.summaryByKind(profile, since).size());
    rows += static_cast<int>(history.mostMissed(profile, since, 5).size());
    rows += history.answerCount(profile) > 0 ? 1 : 0;
    return rows + (history.daysPlayed(profile, since, offset) > 0 ? 1 : 0);
}
