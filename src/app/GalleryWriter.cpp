#include "app/GalleryWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/GameLayer.h"
#include "scene/Director.h"
#include "speech/SpeechRules.h"

namespace {
constexpr long kGallerySeed = 20240601;  // every shot starts from the same draws
constexpr double kSettleSeconds = 0.5;   // the question has slid in after 0.2 s

void writeSpeechLine(std::ostream& out, const std::string& name, const Utterance& said) {
    const SpeechRules& rules = g_speechRules();
    out << name << "\t";
    for (const std::string& w : rules.words(said)) out << w << " ";
    out << "\t";
    for (const std::string& clip : rules.clips(said)) out << clip << " ";
    out << "\n";
}

void advance(double seconds) {
    for (long i = 0; i < std::lround(seconds * 60); ++i) eng::Director::instance().step(1.0f / 60);
}
}  // namespace

int g_writeGallery(AppDelegate& app, const ShotFunction& shot, const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::cerr << "tamu: cannot make the gallery folder " << directory << ": " << error.message() << "\n";
        return 2;
    }
    app.applicationDidFinishLaunching();
    advance(1.0 / 60);

    // What each question says, beside its picture: name, the words, the clips.
    std::ofstream speech(directory + "/speech.tsv");
    int written = 0, failed = 0;
    for (const std::string& className : registeredQuestionClasses()) {
        int grade = g_firstGradeOf(className);
        for (int argument : galleryArguments(className)) {
            // The old play screen must be gone first: it drops the sheets when it goes.
            eng::Director::instance().replaceScene(eng::Scene::create());
            advance(2.0 / 60);
            auto screen = GameLayer::createForPreview(grade > 0 ? grade : 1);
            auto scene = eng::Scene::create();
            scene->addChild(screen);
            eng::Director::instance().replaceScene(scene);
            advance(1.0 / 60);
            srand48(kGallerySeed);
            if (!screen->previewQuestion(className, argument)) continue;
            advance(kSettleSeconds);
            std::string name = className + "_" + std::to_string(argument);
            std::string path = directory + "/" + name + ".png";
            writeSpeechLine(speech, name, screen->chapter->questions.front()->spoken());
            if (shot(path)) {
                ++written;
                std::cout << path << "\n";
            } else {
                ++failed;
                std::cerr << "tamu: could not write " << path << "\n";
            }
        }
    }
    eng::Director::instance().reset();
    std::cerr << "tamu: the gallery holds " << written << " pictures in " << directory << "\n";
    if (written == 0) std::cerr << "tamu: no question classes are registered\n";
    return failed == 0 && written > 0 ? 0 : 1;
}
