// The parents' report over a year of daily play: 100,000 stored answers of one child
// (about 270 a day over 44 kinds), queried as the report does (per kind over 30 days,
// the most missed kinds, the days played). The target is well under 50 ms for all three.
//
//   build/tests/tamu_bench --benchmark_filter=History
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "data/AnswerHistory.h"
#include "storage/Database.h"

namespace {

constexpr int64_t kNow = 1798000000;
constexpr int kAnswers = 100000;

struct YearOfPlay {
    YearOfPlay() {
        path = (std::filesystem::temp_directory_path() / ("tamu-bench-history-" + std::to_string(getpid()) + ".db"))
                   .string();
        std::filesystem::remove(path);
        history = AnswerHistory::open(path);
        fill();
    }
    ~YearOfPlay() {
        history.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    }
    void fill() {
        srand48(7);
        auto connection = eng::Database::open(path);  // one transaction for the whole year
        eng::Database& db = *connection;
        db.begin();
        eng::Statement insert = db.prepare(
            "INSERT INTO answer (profile, at, mode, grade, chapter, kind, given, correct, first_try, seconds)"
            " VALUES (1, ?, 'quiz', 1, ?, ?, '7', ?, 1, ?)");
        for (int i = 0; i < kAnswers; ++i) {
            insert.bind(1, kNow - static_cast<int64_t>(365.0 * 86400 * i / kAnswers)).bind(2, 1 + i % 27);
            insert.bind(3, "Kind" + std::to_string(lrand48() % 44)).bind(4, lrand48() % 5 != 0 ? 1 : 0);
            insert.bind(5, 2.0 + lrand48() % 80 / 10.0);
            insert.run();
            insert.reset();
        }
        db.commit();
    }
    std::string path;
    std::unique_ptr<AnswerHistory> history;
};

YearOfPlay& year() {
    static YearOfPlay* y = new YearOfPlay;
    return *y;
}

void BM_HistoryReport(benchmark::State& state) {
    AnswerHistory& h = *year().history;
    for (auto _ : state) {
        const int64_t since = kNow - 30 * 86400;
        benchmark::DoNotOptimize(h.summaryByKind(1, since));
        benchmark::DoNotOptimize(h.mostMissed(1, since, 5));
        benchmark::DoNotOptimize(h.daysPlayed(1, since, 3600));
    }
    state.SetLabel(std::to_string(h.answerCount(1)) + " answers stored");
}
BENCHMARK(BM_HistoryReport)->Unit(benchmark::kMillisecond);

void BM_HistoryRecordOneAnswer(benchmark::State& state) {
    AnswerHistory& h = *year().history;
    AnswerRecord a;
    a.profile = 2;
    a.kind = "AddQuestion";
    for (auto _ : state) {
        a.at += 1;
        benchmark::DoNotOptimize(h.record(a));
    }
}
BENCHMARK(BM_HistoryRecordOneAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
