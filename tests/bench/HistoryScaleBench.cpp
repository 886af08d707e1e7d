// The parents' corner over a history of years: six children's answers, 1,000,000 in
// all (and 1,000 beside them, to show the cost does not grow), in the real game run
// headless. Figures per run, as counters:
//   BM_ExportFrames   the whole CSV export of the first child from its button: the worst
//                     and the mean frame (target: no frame over 33 ms), the frames it took,
//                     and the process's peak memory (VmHWM, reset first) against the same
//                     screen with an empty history (target: within 5 MB)
//   BM_ReportFirstFrame  the report screen made and its first frame drawn (target: 50 ms)
//
//   build/tests/tamu_bench --benchmark_filter=ExportFrames\|ReportFirstFrame
// The history of 1M answers is written once into the temporary folder (a minute) and
// copied for each case.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/AppDelegate.h"
#include "app/EngineReset.h"
#include "app/GameState.h"
#include "common/ScreenCommon.h"
#include "data/AnswerHistory.h"
#include "data/YearOfPlay.h"
#include "parents/ProfileEditLayer.h"
#include "parents/ReportLayer.h"
#include "backend/sdl/SdlPlatform.h"
#include "resources/Assets.h"
#include "scene/Director.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kNow = 1798000000;
constexpr int kChildren = 6;

// Six children's answers, `total` in all, in a history file made once per size.
std::string historyOf(int total) {
    const fs::path path = fs::temp_directory_path() / ("tamu-bench-scale-" + std::to_string(total) + ".db");
    if (fs::exists(path)) return path.string();
    const fs::path part = path.string() + ".part";
    fs::remove(part);
    for (int child = 1; child <= kChildren; ++child)
        if (!g_writeYearOfPlay(part.string(), child, total / kChildren, kNow)) std::abort();
    for (const char* journal : {"-wal", "-shm"}) fs::remove(part.string() + journal);
    fs::rename(part, path);
    return path.string();
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The game launched headless on a data folder holding a copy of the history (none for 0).
class HeadlessGame {
public:
    explicit HeadlessGame(int answers) {
        folder_ = fs::temp_directory_path() / ("tamu-bench-game-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "documents");
        if (answers > 0) fs::copy_file(historyOf(answers), folder_ / "history.db");
        setenv("XDG_DOCUMENTS_DIR", (folder_ / "documents").c_str(), 1);
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
        eng::resetEngine();
        resetGameState();
        eng::SdlOptions options;
        options.headless = true;
        options.seed = kNow;
        options.settingsPath = (folder_ / "settings.txt").string();
        platform_ = std::make_unique<eng::SdlPlatform>(options);
        if (!platform_->startHeadless()) std::abort();
        platform_->createView("Tamu");
        eng::Director::instance().setDesignResolution(eng::Size(720, 1280));
        app_.applicationDidFinishLaunching();
        frames(60);
        g_answerHistory();
    }
    ~HeadlessGame() {
        g_closeAnswerHistory();
        eng::resetEngine();
        resetGameState();
        platform_.reset();
        fs::remove_all(folder_);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().step(1.0f / 60);
    }
    template <class Screen>
    Screen* show(eng::Ptr<Screen> screen) {
        Screen* shown = screen.get();
        g_replaceScreen(shown, eng::TransitionKind::None);
        return shown;
    }

private:
    fs::path folder_;
    std::unique_ptr<eng::SdlPlatform> platform_;
    AppDelegate app_;
};

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_ExportFrames(benchmark::State& state) {
    const int answers = static_cast<int>(state.range(0));
    double worst = 0, total = 0, peakRise = 0;
    long frameCount = 0;
    for (auto _ : state) {
        // The same screen over an empty history first: the peak it reaches is the baseline.
        double emptyPeak = 0;
        {
            HeadlessGame game(0);
            ProfileEditLayer* edit = game.show(ProfileEditLayer::create(1));
            HeadlessGame::frames(30);
            resetPeak();
            edit->exportHistory();
            while (edit->exporting()) HeadlessGame::frames(1);
            HeadlessGame::frames(30);
            emptyPeak = peakMegabytes();
        }
        HeadlessGame game(answers);
        ProfileEditLayer* edit = game.show(ProfileEditLayer::create(1));
        HeadlessGame::frames(30);
        resetPeak();
        edit->exportHistory();
        while (edit->exporting()) {
            const Clock::time_point start = Clock::now();
            HeadlessGame::frames(1);
            const double ms = msSince(start);
            worst = std::max(worst, ms);
            total += ms;
            ++frameCount;
        }
        HeadlessGame::frames(30);
        peakRise = std::max(peakRise, peakMegabytes() - emptyPeak);
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frameCount ? total / static_cast<double>(frameCount) : 0;
    state.counters["frames"] = static_cast<double>(frameCount) / static_cast<double>(state.iterations());
    state.counters["peak_MB_over_empty"] = peakRise;
}
BENCHMARK(BM_ExportFrames)->Arg(1000)->Arg(1000000)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_ReportFirstFrame(benchmark::State& state) {
    HeadlessGame game(static_cast<int>(state.range(0)));
    double worst = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.show(ReportLayer::create(1));
        HeadlessGame::frames(1);
        worst = std::max(worst, msSince(start));
        state.PauseTiming();
        HeadlessGame::frames(30);
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_ReportFirstFrame)->Arg(1000)->Arg(1000000)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
