#include "app/GalleryWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "data/LanguageChoice.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "scene/Director.h"
#include "speech/SpeechRules.h"
#include "speech/SpokenText.h"

namespace {
constexpr long kGallerySeed = 20240601;  // every shot starts from the same draws
constexpr double kSettleSeconds = 0.5;   // the question has slid in after 0.2 s
constexpr int kSpeechSeeds = 6;          // the gallery's seed and five after it

// One line of speech.tsv: language, picture name, seed, the words (clip names, "," for a
// pause), the clip files ("," for a pause); and of spoken.tsv: language, picture name,
// seed, what the child hears in words.
void writeSpeechLine(std::ostream& out, std::ostream& heard, const std::string& name, long seed,
                     const Utterance& said) {
    const SpeechRules& rules = g_speechRules();
    out << rules.code() << "\t" << name << "\t" << seed << "\t";
    for (const std::string& w : rules.words(said)) out << w << " ";
    out << "\t";
    for (const std::string& clip : rules.clips(said)) out << (clip.empty() ? "," : clip) << " ";
    out << "\n";
    heard << rules.code() << "\t" << name << "\t" << seed << "\t" << g_spokenText(rules, said) << "\n";
}

void advance(double seconds) {
    for (long i = 0; i < std::lround(seconds * 60); ++i) eng::Director::instance().step(1.0f / 60);
}

// A play screen of the question's grade on the stage, the old one gone first: it drops
// the sheets when it goes.
QuizScreen* stagePlayScreen(int grade) {
    eng::Director::instance().replaceScene(eng::Scene::create());
    advance(2.0 / 60);
    auto screen = QuizScreen::createForPreview(grade > 0 ? grade : 1);
    auto scene = eng::Scene::create();
    scene->addChild(screen);
    eng::Director::instance().replaceScene(scene);
    advance(1.0 / 60);
    return screen.get();
}

// What every question kind says in every language, for the gallery's seed and the five
// after it.
void writeSpeech(std::ostream& out, std::ostream& heard) {
    const std::string shown = g_currentLanguage();
    for (const std::string& code : g_spokenLanguages()) {
        g_loadLanguage(code);
        for (const std::string& className : registeredQuestionClasses()) {
            // One screen for every draw of the class: each preview replaces the last.
            QuizScreen* screen = stagePlayScreen(g_firstGradeOf(className));
            for (int argument : galleryArguments(className))
                for (long seed = kGallerySeed; seed < kGallerySeed + kSpeechSeeds; ++seed) {
                    srand48(seed);
                    if (!screen->previewQuestion(className, argument)) continue;
                    writeSpeechLine(out, heard, className + "_" + std::to_string(argument), seed,
                                    screen->chapter->questions.front()->spoken());
                }
        }
    }
    g_loadLanguage(shown);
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

    int written = 0, failed = 0;
    for (const std::string& className : registeredQuestionClasses()) {
        for (int argument : galleryArguments(className)) {
            QuizScreen* screen = stagePlayScreen(g_firstGradeOf(className));
            srand48(kGallerySeed);
            if (!screen->previewQuestion(className, argument)) continue;
            advance(kSettleSeconds);
            std::string name = className + "_" + std::to_string(argument);
            std::string path = directory + "/" + name + ".png";
            if (shot(path)) {
                ++written;
                std::cout << path << "\n";
            } else {
                ++failed;
                std::cerr << "tamu: could not write " << path << "\n";
            }
        }
    }
    // What each question says, beside the pictures.
    std::ofstream speech(directory + "/speech.tsv"), heard(directory + "/spoken.tsv");
    writeSpeech(speech, heard);
    eng::Director::instance().reset();
    std::cerr << "tamu: the gallery holds " << written << " pictures in " << directory << "\n";
    if (written == 0) std::cerr << "tamu: no question classes are registered\n";
    return failed == 0 && written > 0 ? 0 : 1;
}
