// What the game says: every question kind, over a fixed seeded sample, says the numbers
// and signs its board shows and its prompt; the chapters of both grades say their title,
// the countdown, every question and the result, as the driver's `sounds` reports them;
// the board's speaker button says the question again; the voice switch is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "common/ScreenCommon.h"
#include "common/StringDictionary.h"
#include "data/LanguageChoice.h"
#include "menus/StartLayer.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "quiz/SpeakerButton.h"
#include "resources/Assets.h"
#include "speech/SpeechRules.h"
#include "speech/Speaker.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/JsonValue.h"
#include "support/QuizTestSupport.h"
#include "support/SpokenWords.h"

namespace {

constexpr double kIntroSeconds = 3.15;
constexpr int kSeedsPerVariant = 4;

// The phrase clips of the voice list that a board may show as a prompt, by their key.
std::set<std::string> promptKeys() {
    std::set<std::string> keys;
    std::ifstream list(std::string(TAMU_SOURCE_ASSETS) + "/../tools/voice/words_en.txt");
    for (std::string line; std::getline(list, line);)
        if (line.rfind("question_title_", 0) == 0) keys.insert(line.substr(0, line.find('\t')));
    return keys;
}

// Every text on the board, the speaker button left out.
void boardTexts(eng::Node* node, std::vector<std::string>& out) {
    if (node->tag() == kSpeakerButtonTag) return;
    std::string text = node->dumpText();
    if (!text.empty()) out.push_back(text);
    for (auto& child : node->children()) boardTexts(child.get(), out);
}

std::vector<int> digitsIn(const std::string& text) {
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        numbers.push_back(std::atoi(text.c_str() + i));
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    }
    return numbers;
}

// The sign words a text's arithmetic signs are said as, in order.
std::vector<std::string> signWordsIn(const std::string& text) {
    std::vector<std::string> words;
    const std::pair<const char*, const char*> signs[] = {
        {"+", "plus"}, {"-", "minus"}, {"\u00d7", "times"}, {"\u00f7", "divided_by"}};
    for (size_t i = 0; i < text.size(); ++i)
        for (auto [sign, word] : signs)
            if (text.compare(i, std::string(sign).size(), sign) == 0) words.push_back(word);
    return words;
}

bool isSubsequence(const std::vector<int>& part, const std::vector<int>& whole) {
    size_t at = 0;
    for (int v : whole)
        if (at < part.size() && part[at] == v) ++at;
    return at == part.size();
}

class SpokenQuestions : public test::GameFixture {
protected:
    // The words of the last speech request, or nothing.
    std::vector<std::string> lastSpeech() const {
        for (auto it = audio().rbegin(); it != audio().rend(); ++it)
            if (it->op == "speech") return test::spokenWords(it->text);
        return {};
    }
    void expectEveryKindSaysWhatItsBoardShows(int seedsPerVariant);
};

// For a seeded sample of every class and argument, the question says: each number of
// every line with a sign, in order, and its signs; no number the board does not show;
// the prompt of every board text that is a prompt; and every clip it names is there.
void SpokenQuestions::expectEveryKindSaysWhatItsBoardShows(int seedsPerVariant) {
    std::set<std::string> prompts = promptKeys();
    const SpeechRules& rules = g_speechRules();
    int sampled = 0;
    for (const std::string& className : registeredQuestionClasses()) {
        int grade = std::max(1, g_firstGradeOf(className));
        for (int argument : galleryArguments(className))
            for (long seed = 1; seed <= seedsPerVariant; ++seed) {
                // The old play screen goes first: it drops the question sheets with it.
                clearScreen();
                auto screen = QuizScreen::createForPreview(grade);
                runScene(screen.get());
                clearAudio();
                srand48(seed * 7919 + argument);
                ASSERT_TRUE(screen->previewQuestion(className, argument)) << className;
                std::string where = rules.code() + " " + className + "(" + std::to_string(argument) + ") seed " +
                                    std::to_string(seed);
                std::vector<std::string> said = lastSpeech();
                ASSERT_FALSE(said.empty()) << where << " says nothing";
                for (const std::string& w : said)
                    if (w != kSpeechPause) EXPECT_TRUE(eng::Assets::exists(rules.clipFile(w))) << where << ": no clip " << w;
                std::vector<int> saidNumbers =
                    rules.code() == "en" ? test::spokenNumbers(said) : test::spokenNumbersIn(rules, said);
                std::vector<std::string> texts;
                boardTexts(screen->getChildByTag(kPictureContainerTag), texts);
                std::multiset<int> shown;
                for (const std::string& t : texts) {
                    for (int n : digitsIn(t)) shown.insert(n);
                    for (int n : test::numbersAsSaid(t, rules.code())) shown.insert(n);  // "2元5角": 2 yuan 5 jiao
                }
                for (int n : saidNumbers) EXPECT_TRUE(shown.count(n)) << where << " says " << n << ", not on the board";
                for (const std::string& t : texts) {
                    std::vector<std::string> signs = signWordsIn(t);
                    if (signs.empty() || digitsIn(t).empty()) continue;
                    EXPECT_TRUE(isSubsequence(digitsIn(t), saidNumbers)) << where << ": '" << t << "'";
                    std::vector<std::string> saidSigns;
                    for (const std::string& w : said)
                        if (w == "plus" || w == "minus" || w == "times" || w == "divided_by") saidSigns.push_back(w);
                    EXPECT_EQ(saidSigns, signs) << where << ": '" << t << "'";
                }
                for (const std::string& t : texts)
                    for (const std::string& key : prompts)
                        if (g_getString(key) == t) {
                            bool saysIt = false;
                            for (const std::string& other : prompts)
                                saysIt = saysIt || (g_getString(other) == t &&
                                                    std::find(said.begin(), said.end(), other) != said.end());
                            EXPECT_TRUE(saysIt) << where << " does not say its prompt '" << t << "'";
                        }
                ++sampled;
            }
    }
    EXPECT_GT(sampled, 44 * seedsPerVariant);
}

TEST_F(SpokenQuestions, EveryKindSaysWhatItsBoardShows) {
    launch();
    expectEveryKindSaysWhatItsBoardShows(kSeedsPerVariant);
}

// The same in every other language, from one seed a variant: its numbers in its own
// words, its dictionary's prompts, its clips.
class SpokenQuestionsInLanguage : public SpokenQuestions, public ::testing::WithParamInterface<const char*> {};

TEST_P(SpokenQuestionsInLanguage, EveryKindSaysWhatItsBoardShows) {
    launch();
    g_loadLanguage(GetParam());
    ASSERT_EQ(g_speechRules().code(), GetParam());
    expectEveryKindSaysWhatItsBoardShows(1);
    g_loadLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Languages, SpokenQuestionsInLanguage, ::testing::Values("es", "fr", "de", "pt", "zh"),
                         [](const auto& info) { return std::string(info.param); });

// Taps the board's speaker button: the question is said again, the same words.
TEST_F(SpokenQuestions, TheSpeakerButtonSaysTheQuestionAgain) {
    launch();
    auto screen = QuizScreen::createForPreview(1);
    runScene(screen.get());
    srand48(5);
    ASSERT_TRUE(screen->previewQuestion("AddSubQuestion", 0));
    advance(0.5);
    std::vector<std::string> first = lastSpeech();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "what_is");
    clearAudio();
    eng::Node* button = findByTag(kSpeakerButtonTag);
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->children().empty());
    tapNode(button->children().front().get());
    EXPECT_EQ(lastSpeech(), first);
}

// The voice switch on the title turns speech off and on, and the setting is kept.
TEST_F(SpokenQuestions, TheVoiceSwitchSilencesSpeechAndIsKept) {
    launch();
    advance(1.0);
    auto* title = dynamic_cast<StartLayer*>(findByClass("StartLayer"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(g_voiceOn()) << "on by default";
    tapNode(title->voiceButton());
    EXPECT_FALSE(g_voiceOn());
    EXPECT_EQ(title->voiceButton()->dumpFrame(), "voice_off_btn1.png");
    EXPECT_FALSE(eng::Settings::instance().getBool("Voice_On", true)) << "stored";
    clearAudio();
    g_sayPhrase("say_right_1");
    EXPECT_TRUE(lastSpeech().empty());
    tapNode(title->voiceButton());
    EXPECT_TRUE(g_voiceOn());
    g_sayPhrase("say_right_1");
    EXPECT_EQ(lastSpeech(), std::vector<std::string>{"say_right_1"});
}

// A hidden page or a minimised window stops what is being said.
TEST_F(SpokenQuestions, SpeechStopsWhenTheGameGoesToTheBackground) {
    launch();
    AppDelegate app;
    std::ostringstream out;
    eng::ScriptDriver driver(app, nullptr, out);
    clearAudio();
    ASSERT_TRUE(driver.run("background"));
    EXPECT_EQ(countAudio("stopSpeech"), 1);
    ASSERT_TRUE(driver.run("foreground"));
}

// One chapter of each kind in both grades, played right through as `sounds` reports it:
// the title, the countdown, a speech request for every question (and a cheer after each
// right answer), the result at the end.
class SpokenChapter : public test::GameFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SpokenChapter, SaysTheTitleCountdownEveryQuestionAndTheResult) {
    auto [grade, chapterNumber] = GetParam();
    launch();
    AppDelegate app;
    std::ostringstream out;
    eng::ScriptDriver driver(app, nullptr, out);
    driver.run("sounds");  // what the launch asked for
    out.str("");
    auto screen = QuizScreen::create(PlayChoice{grade, chapterNumber});
    runScene(screen.get());
    advance(kIntroSeconds + 0.3);
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        AnswerButton* right = test::rightButton(screen.get());
        ASSERT_NE(right, nullptr) << "question " << i + 1;
        tap(right->position().x, right->position().y);
        advance(test::kNextQuestionSeconds);
    }
    ASSERT_TRUE(driver.run("sounds"));
    std::vector<std::string> speech;
    std::istringstream lines(out.str());
    bool ended = false;
    for (std::string line; std::getline(lines, line);) {
        test::JsonValue v = test::parseJson(line);
        ASSERT_EQ(v.kind, test::JsonValue::Kind::Object) << line;
        if (v["end"].boolean) {
            ended = true;
            continue;
        }
        std::string kind = v["kind"].string;
        EXPECT_TRUE(kind == "effect" || kind == "music" || kind == "speech") << line;
        EXPECT_FALSE(v["file"].string.empty()) << line;
        if (kind == "speech") speech.push_back(v["text"].string);
    }
    EXPECT_TRUE(ended);
    std::string title = "question_title_" + std::to_string(grade) + "_" + std::to_string(chapterNumber);
    ASSERT_GE(speech.size(), 4u + 2 * kQuestionsPerChapter);
    EXPECT_EQ(speech[0], title);
    EXPECT_EQ(std::vector<std::string>(speech.begin() + 1, speech.begin() + 4),
              (std::vector<std::string>{"3", "2", "1"}))
        << "the countdown says the number its picture shows";
    int questions = 0, cheers = 0;
    for (size_t i = 4; i + 1 < speech.size(); ++i) {
        if (speech[i].rfind("say_right_", 0) == 0) ++cheers;
        else ++questions;
    }
    EXPECT_EQ(questions, kQuestionsPerChapter);
    EXPECT_EQ(cheers, kQuestionsPerChapter);
    EXPECT_EQ(speech.back().rfind("say_result_", 0), 0u) << speech.back();
    // Nothing is left over for the next call.
    out.str("");
    driver.run("sounds");
    EXPECT_EQ(out.str(), "{\"end\":true}\n");
}

// Every chapter that is not a review: together they hold every question kind.
std::vector<std::pair<int, int>> kindChapters() {
    std::vector<std::pair<int, int>> chapters;
    for (int grade = 1; grade <= 2; ++grade)
        for (int chapter = 1; chapter <= 27; ++chapter)
            if (chapter % 6 != 0) chapters.push_back({grade, chapter});
    return chapters;
}

INSTANTIATE_TEST_SUITE_P(Chapters, SpokenChapter, ::testing::ValuesIn(kindChapters()), [](const auto& info) {
    return "Grade" + std::to_string(info.param.first) + "Chapter" + std::to_string(info.param.second);
});

}  // namespace
