// Tamu in a browser tab: the assets are preloaded into the virtual file system under
// /assets, and the web platform runs the game from the browser's frame loop.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "backend/web/WebPlatform.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "data/YearOfPlay.h"
#include "parents/HistoryExportJob.h"
#include "resources/Assets.h"
#include "system/PluralRules.h"

// Read-only, for the browser tests: how many answers the playing child has kept.
extern "C" EMSCRIPTEN_KEEPALIVE int tamuWebAnswerCount() {
    return g_answerHistory().answerCount(g_currentProfile().id);
}

// Read-only, for the browser tests: the plural category of `count` as the game takes it in
// the language of index `language` (0-5: en, es, fr, de, pt-BR, zh), through the backend.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamuWebPluralCategory(int language, int count) {
    static const char* const kLanguages[] = {"en", "es", "fr", "de", "pt-BR", "zh"};
    static std::string category;
    category = eng::pluralCategory(kLanguages[language >= 0 && language < 6 ? language : 0], count);
    return category.c_str();
}

// For measuring the parents' report in a browser (tests/web/history_bench.mjs), on a
// database of its own in the page's memory file system (where /data's files are between
// write-backs too), never the family's history.
namespace {
constexpr const char* kBenchHistoryPath = "/tmp/tamu-bench-history.db";
constexpr int64_t kBenchNow = 1798000000;
std::unique_ptr<AnswerHistory> g_benchHistory;
}  // namespace

// Writes a year of play of `answers` answers and opens the database afresh, as after a
// reload. Returns the milliseconds the writing took, or -1.

extern "C" EMSCRIPTEN_KEEPALIVE double tamuWebBenchWriteYear(int answers) {
    g_benchHistory.reset();
    std::remove(kBenchHistoryPath);
    const double start = emscripten_get_now();
    if (answers <= 0 || !g_writeYearOfPlay(kBenchHistoryPath, 1, answers, kBenchNow)) return -1;
    const double spent = emscripten_get_now() - start;
    g_benchHistory = AnswerHistory::open(kBenchHistoryPath);
    return spent;
}

// One pass of the report's queries over that database: the rows read (0 before it is written).
extern "C" EMSCRIPTEN_KEEPALIVE int tamuWebBenchReport() {
    return g_benchHistory ? g_runReportQueries(*g_benchHistory, 1, kBenchNow) : 0;
}

// One frame's page of the CSV export over that database (the pages follow on from call
// to call, and start again after the last): the rows written.
extern "C" EMSCRIPTEN_KEEPALIVE int tamuWebBenchExportPage() {
    static AnswerHistory::CsvCursor cursor;
    static std::string page;
    if (!g_benchHistory) return 0;
    page.clear();
    const int rows = g_benchHistory->appendCsvRows(1, cursor, HistoryExportJob::kRowsPerStep, page);
    if (rows == 0) cursor = AnswerHistory::CsvCursor();
    return rows;
}

int main() {
    // Both outlive main: the browser keeps calling the frame loop after it returns.
    static AppDelegate app;
    static eng::WebPlatform platform("/assets");
    eng::Assets::setRoot("/assets");
    platform.run(app);
    return 0;
}
