// What a child who cannot read hears: for every question kind and variant, over many
// seeds and in every language, each number the board's labels show is said (a prompt
// said whole says the numbers it writes; a clock's ":00" is its "o'clock"; a price is said
// as a child counts it: "0,85 €" is 85 cents, "¥2.50" is 2 yuan 5 jiao). Labels that
// name a place on the board (an axis, "(1)" under a picture) and the entries of a table
// the question picks from are marked so by the question and left out. The other way
// round (nothing said that the board does not show) is SpokenQuestionsTest's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/StringDictionary.h"
#include "data/LanguageChoice.h"
#include "questions/QuestionPanel.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "quiz/SpeakerButton.h"
#include "speech/SpeechRules.h"
#include "support/GameFixture.h"
#include "support/SpokenWords.h"

namespace {

// The texts of the board's labels that a question reads out.
void readLabels(eng::Node* node, std::vector<std::string>& out) {
    if (node->tag() == kSpeakerButtonTag || node->name() == kPlaceLabelName || node->name() == kTableLabelName) return;
    std::string text = node->dumpText();
    if (!text.empty()) out.push_back(text);
    for (auto& child : node->children()) readLabels(child.get(), out);
}

class SpeechMatchesBoard : public test::GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SpeechMatchesBoard, EveryNumberTheBoardShowsIsSaid) {
    launch();
    g_loadLanguage(GetParam());
    const SpeechRules& rules = g_speechRules();
    ASSERT_EQ(rules.code(), GetParam());
    const int seeds = rules.code() == "en" ? 5 : 2;
    int boards = 0;
    for (const std::string& className : registeredQuestionClasses()) {
        int grade = std::max(1, g_firstGradeOf(className));
        for (int argument : galleryArguments(className))
            for (long seed = 1; seed <= seeds; ++seed) {
                clearScreen();
                auto screen = QuizScreen::createForPreview(grade);
                runScene(screen.get());
                srand48(seed * 104729 + argument);
                ASSERT_TRUE(screen->previewQuestion(className, argument)) << className;
                const Utterance said = screen->chapter->questions.front()->spoken();
                const std::vector<std::string> words = rules.words(said);
                std::vector<int> saidNumbers =
                    rules.code() == "en" ? test::spokenNumbers(words) : test::spokenNumbersIn(rules, words);
                std::multiset<int> unused(saidNumbers.begin(), saidNumbers.end());
                std::set<std::string> promptsSaid;
                for (const SpeechItem& item : said.items)
                    if (item.kind == SpeechItem::Kind::Phrase)
                        if (const std::string* text = g_findString(item.text)) promptsSaid.insert(*text);
                std::vector<std::string> labels;
                readLabels(screen->getChildByTag(kPictureContainerTag), labels);
                std::string where = rules.code() + " " + className + "(" + std::to_string(argument) + ") seed " +
                                    std::to_string(seed) + ":";
                for (const std::string& w : words) where += " " + w;
                for (const std::string& label : labels) {
                    if (promptsSaid.count(label)) continue;
                    for (int n : test::numbersAsSaid(label, rules.code())) {
                        auto it = unused.find(n);
                        EXPECT_TRUE(it != unused.end()) << where << "\n  does not say the " << n << " of '" << label << "'";
                        if (it != unused.end()) unused.erase(it);
                    }
                }
                ++boards;
            }
    }
    EXPECT_GT(boards, 200 * seeds);
    g_loadLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeechMatchesBoard, ::testing::Values("en", "es", "fr", "de", "pt", "zh"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
