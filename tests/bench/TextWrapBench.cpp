// How long a long wrapped text takes to lay out and draw into its picture (what a Label
// does when the agreement opens), at growing lengths: the time should grow with the
// length, not with its square. SDL_ttf's own wrapping is measured beside it.
//
//   build/tests/tamu_bench --benchmark_filter=Wrap
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "backend/sdl/SdlTextWrap.h"

namespace {

TTF_Font* benchFont() {
    static TTF_Font* font = [] {
        if (!TTF_WasInit()) TTF_Init();
        return TTF_OpenFont(TAMU_SOURCE_ASSETS "/fonts/LiberationSans-Bold.ttf", 26);
    }();
    return font;
}

// A text of about `length` characters in paragraphs like the agreement's.
std::string longText(size_t length) {
    const std::string paragraph =
        "Stars, best scores and puzzle points are kept only on this device. Nothing is stored online. If you "
        "delete the game, its progress is deleted too.\n\n";
    std::string text;
    while (text.size() < length) text += paragraph;
    return text;
}

void BM_WrapLongText(benchmark::State& state) {
    std::string text = longText(size_t(state.range(0)));
    for (auto _ : state) {
        SDL_Surface* s = eng::renderWrappedText(benchFont(), text, 680, eng::TextAlign::Left);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WrapLongText)->Arg(2750)->Arg(11000)->Arg(44000)->Arg(176000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WrapLongTextWithSdlTtf(benchmark::State& state) {
    std::string text = longText(size_t(state.range(0)));
    for (auto _ : state) {
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(benchFont(), text.c_str(), SDL_Color{255, 255, 255, 255}, 680);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WrapLongTextWithSdlTtf)->Arg(2750)->Arg(11000)->Arg(44000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
