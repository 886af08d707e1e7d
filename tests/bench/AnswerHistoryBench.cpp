// The parents' report over a year of daily play: 100,000 stored answers of one child
// (data/YearOfPlay.h), queried as the report does (per kind over 30 days, the most missed
// kinds, the days played). The target is well under 50 ms for all three. The browser's
// figure for the same data and queries: tests/web/history_bench.mjs.
//
// An answer given while another program holds the history's lock must cost no more than
// one given without it (it waits in memory, not for the lock: the target is well under a
// millisecond, where waiting for the lock cost 2 s an answer).
//
//   build/tests/tamu_bench --benchmark_filter=History
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "data/AnswerHistory.h"
#include "data/YearOfPlay.h"
#include "storage/Database.h"

namespace {

constexpr int64_t kNow = 1798000000;

struct YearOfPlay {
    YearOfPlay() {
        path = (std::filesystem::temp_directory_path() / ("tamu-bench-history-" + std::to_string(getpid()) + ".db"))
                   .string();
        std::filesystem::remove(path);
        if (!g_writeYearOfPlay(path, 1, kYearOfPlayAnswers, kNow)) std::abort();
        history = AnswerHistory::open(path);
    }
    ~YearOfPlay() {
        history.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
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
    for (auto _ : state) benchmark::DoNotOptimize(g_runReportQueries(h, 1, kNow));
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

void BM_HistoryRecordWhileLocked(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tamu-bench-locked-" + std::to_string(getpid()) + ".db")).string();
    std::filesystem::remove(path);
    {
        auto h = AnswerHistory::open(path);
        auto otherProgram = eng::Database::open(path);
        if (!otherProgram || !otherProgram->exec("BEGIN IMMEDIATE")) std::abort();
        AnswerRecord a;
        a.kind = "AddQuestion";
        for (auto _ : state) {
            a.at += 1;
            benchmark::DoNotOptimize(h->record(a));
        }
        state.SetLabel(std::to_string(h->unwrittenAnswers()) + " answers waiting in memory");
        otherProgram->rollback();
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}
BENCHMARK(BM_HistoryRecordWhileLocked)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
