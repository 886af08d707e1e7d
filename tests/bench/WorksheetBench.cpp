// What a printed worksheet costs: twenty questions of a chapter with their pictures at
// print scale and the answer key, made and written as a PDF (in memory). The counter
// "pdf_bytes" is the file's size. Peak memory: /usr/bin/time -v build/src/tamu
// --worksheet 1:1 --seed 42 --pages 2 --out /tmp/sheet.pdf
//
//   build/tests/tamu_bench --benchmark_filter=Worksheet
#include <benchmark/benchmark.h>

#include "app/AppDelegate.h"
#include "backend/sdl/SdlPlatform.h"
#include "resources/Assets.h"
#include "worksheet/SheetPdf.h"
#include "worksheet/SheetQuestions.h"

namespace {

struct HeadlessGame {
    HeadlessGame() {
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
        eng::SdlOptions options;
        options.headless = true;
        platform = std::make_unique<eng::SdlPlatform>(options);
        platform->startHeadless();
        platform->createView("Tamu");
        app.applicationDidFinishLaunching();
    }
    AppDelegate app;
    std::unique_ptr<eng::SdlPlatform> platform;
};

HeadlessGame& game() {
    static HeadlessGame* g = new HeadlessGame;  // never torn down (see QuestionBench.cpp)
    return *g;
}

void BM_WorksheetOfTwentyWithKey(benchmark::State& state, int grade, int chapter) {
    game();
    SheetRequest request;
    request.grade = grade;
    request.chapter = chapter;
    request.seed = 42;
    request.pages = 2;
    SheetLayout layout;
    layout.madeBy = "bench";
    size_t bytes = 0;
    for (auto _ : state) {
        SheetContent sheet = g_makeSheetContent(request);
        std::optional<std::string> pdf = g_writeSheetPdf(sheet, layout);
        bytes = pdf ? pdf->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

// Counting fruit (a picture each), clocks and coins, and sums (text only).
BENCHMARK_CAPTURE(BM_WorksheetOfTwentyWithKey, counting_1_1, 1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorksheetOfTwentyWithKey, clocks_and_coins_skills_24, 3, 24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorksheetOfTwentyWithKey, sums_2_5, 2, 5)->Unit(benchmark::kMillisecond);

}  // namespace
