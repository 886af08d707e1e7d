// How long one question takes from showQuestion to its first drawn frame, for every
// question class: generating its numbers, building its picture and buttons, and drawing
// the whole play screen once into the offscreen picture.
//
//   build/tests/tamu_bench --benchmark_filter=Question
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/AppDelegate.h"
#include "backend/sdl/SdlPlatform.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "resources/Assets.h"
#include "scene/Director.h"

namespace {

struct HeadlessGame {
    HeadlessGame() {
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
        eng::SdlOptions options;
        options.headless = true;
        platform = std::make_unique<eng::SdlPlatform>(options);
        platform->startHeadless();
        platform->createView("My Game");
        app.applicationDidFinishLaunching();
    }
    AppDelegate app;
    std::unique_ptr<eng::SdlPlatform> platform;
};

// Made once and never torn down: the engine's caches are function-local statics that
// the exit handlers may destroy before a static game would be.
HeadlessGame& game() {
    static HeadlessGame* g = new HeadlessGame;
    return *g;
}

void BM_QuestionToFirstFrame(benchmark::State& state, const std::string& className, int argument) {
    game();
    eng::Director& director = eng::Director::instance();
    int grade = g_firstGradeOf(className);
    auto screen = QuizScreen::createForPreview(grade > 0 ? grade : 1);
    auto scene = eng::Scene::create();
    scene->addChild(screen);
    director.replaceScene(scene);
    director.step(0);
    srand48(7);
    // The first question of a class also decodes its sheet's picture; measure the
    // steady state that every later question of a chapter sees.
    screen->previewQuestion(className, argument);
    director.drawFrame();
    for (auto _ : state) {
        screen->previewQuestion(className, argument);  // showQuestion of a new question
        director.drawFrame();
    }
}

// One benchmark per registered class, with its first gallery argument.
const bool registered = [] {
    for (const std::string& className : registeredQuestionClasses()) {
        auto args = galleryArguments(className);
        int argument = args.empty() ? 0 : args.front();
        benchmark::RegisterBenchmark(("Question/" + className).c_str(), BM_QuestionToFirstFrame, className, argument)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
