// The parents' report over a year of daily play: 100,000 stored answers of one child
// (data/YearOfPlay.h), queried as the report does (per kind over 30 days, the most missed
// kinds, the days played). The target is well under 50 ms for all three. The browser's
// figure for the same data and queries: tests/web/history_bench.mjs.
//
//   build/tests/tamu_bench --benchmark_filter=History
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "data/AnswerHistory.h"
#include "data/YearOfPlay.h"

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

}  // namespace
