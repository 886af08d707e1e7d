// Counted texts: the plural category of a count (ICU on the desktop, checked against the
// browsers' Intl.PluralRules), the forms the shipped dictionaries give for it, the numbers
// said in agreement with a noun, and the joins of French, Spanish and Portuguese words.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/CountedText.h"
#include "common/StringDictionary.h"
#include "questions/SkillGraphQuestion.h"
#include "questions/SkillPieces.h"
#include "questions/SkillShapeQuestion.h"
#include "questions/SkillStoryQuestion.h"
#include "base/Log.h"
#include "resources/Assets.h"
#include "speech/SpeechRules.h"
#include "system/PluralRules.h"

namespace {

// The table tools/text/plural_table.mjs writes from node's Intl.PluralRules (the same CLDR
// data as Chromium's): every count 0-1000 in every language.
TEST(PluralRules, TheDesktopsIcuGivesTheCategoriesOfTheBrowsersIntl) {
    std::ifstream table(std::string(TAMU_TEST_DATA) + "/plural_categories.tsv");
    ASSERT_TRUE(table) << "no plural_categories.tsv";
    std::map<std::string, int> rows;
    std::string language, count, category;
    while (std::getline(table, language, '\t') && std::getline(table, count, '\t') && std::getline(table, category)) {
        EXPECT_EQ(eng::pluralCategory(language, std::stoll(count)), category) << language << " " << count;
        ++rows[language];
    }
    for (const char* code : {"en", "es", "fr", "de", "pt-BR", "zh"}) EXPECT_EQ(rows[code], 1001) << code;
}

TEST(PluralRules, ALanguageWithoutRulesTakesTheOtherForm) {
    EXPECT_EQ(eng::pluralCategory("", 1), "other");
    EXPECT_EQ(eng::pluralCategory("!!", 1), "other");
}

class CountedText : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = eng::Assets::root();
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
    }
    void TearDown() override {
        eng::Assets::setRoot(previousRoot);
        g_stringDictionary.clear();
        eng::resetAssetProblems();
    }
    std::string previousRoot;
};

TEST_F(CountedText, EachLanguageTakesItsOwnFormsOfACount) {
    struct Case {
        const char* language;
        int count;
        const char* fruit;  // question_title_fruits0, an apple
    } cases[] = {{"en", 1, "apple"},   {"en", 0, "apples"},  {"en", 2, "apples"}, {"fr", 0, "pomme"},
                 {"fr", 1, "pomme"},   {"fr", 2, "pommes"},  {"de", 1, "Apfel"},  {"de", 5, "Äpfel"},
                 {"es", 1, "manzana"}, {"es", 21, "manzanas"}, {"pt", 1, "maçã"}, {"pt", 2, "maçãs"},
                 // Chinese has one form: English's "one" must not show through.
                 {"zh", 1, "苹果"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(g_loadLanguageDictionary(c.language));
        EXPECT_EQ(g_countedString("question_title_fruits0", c.count), c.fruit) << c.language << " " << c.count;
    }
    ASSERT_TRUE(g_loadLanguageDictionary("en"));
    EXPECT_EQ(g_countedText("worksheet_questions", 1), "1 question");
    EXPECT_EQ(g_countedText("worksheet_questions", 20), "20 questions");
    EXPECT_EQ(g_countedString("word_parents_days", 0), "Not played in the last {2} days");
    EXPECT_EQ(g_countedClip("question_title_fruits0", 1), "question_title_fruits0_one");
    EXPECT_EQ(g_countedClip("question_title_fruits0", 3), "question_title_fruits0");
    EXPECT_EQ(g_countedClip("word_parents_days", 0), "word_parents_days_eq0");
    EXPECT_EQ(g_nounGender("question_title_fruits0"), NounGender::None);
    ASSERT_TRUE(g_loadLanguageDictionary("de"));
    EXPECT_EQ(g_nounGender("question_title_fruits0"), NounGender::Masculine);
    EXPECT_EQ(g_nounGender("question_title_fruits5"), NounGender::Feminine);
}

// A story as shown and as said: its sentences agree with their numbers, and the numbers
// said agree with the fruit ("une orange", "einen Apfel", "duas laranjas", "两个").
TEST_F(CountedText, StoriesAgreeWithTheirNumbersOnScreenAndSpoken) {
    using U = SkillStoryQuestion::Unknown;
    struct Case {
        const char* language;
        U unknown;
        bool takeAway;
        int fruit, first, change, last;
        const char* shown;  // the lines, joined by "|"
        std::vector<std::string> numbersSaid;
    } cases[] = {
        {"en", U::Result, false, 0, 1, 1, 2, "1 apple is in a bowl.|You put in 1 more apple.|How many are there now?", {"1", "1"}},
        {"en", U::Change, true, 6, 3, 2, 1, "3 strawberries are in a bowl.|You eat some.|1 is left.|How many did you eat?", {"3", "1"}},
        {"fr", U::Result, true, 4, 1, 1, 0, "Il y a 1 orange dans un bol.|Tu manges 1 orange.|Combien en reste-t-il ?", {"1_f", "1_f"}},
        {"fr", U::Difference, false, 0, 21, 0, 21, "Sam a 21 pommes.|Mia a 21 pommes.|Combien Mia en a-t-elle de plus ?", {"21_f", "21_f"}},
        {"de", U::Difference, false, 0, 1, 1, 2, "Sam hat 1 Apfel.|Mia hat 2 Äpfel.|Wie viele hat Mia mehr als Sam?", {"1_acc", "2"}},
        {"de", U::Result, false, 5, 1, 1, 2, "In der Schale liegt 1 Birne.|Du legst 1 Birne dazu.|Wie viele sind es jetzt?", {"1_f", "1_f"}},
        {"de", U::Change, false, 0, 1, 0, 1, "In der Schale liegt 1 Apfel.|Du legst noch ein paar dazu.|Jetzt liegt da 1 Apfel.|Wie viele hast du dazugelegt?", {"1_m", "1_m"}},
        {"es", U::Change, true, 0, 1, 0, 1, "Hay 1 manzana en un bol.|Te comes algunas.|Queda 1.|¿Cuántas te comiste?", {"1_f", "1_f"}},
        {"pt", U::Difference, false, 4, 2, 0, 2, "Sam tem 2 laranjas.|Mia tem 2 laranjas.|Quantas frutas Mia tem a mais?", {"2_f", "2_f"}},
        {"pt", U::Difference, false, 6, 2, 0, 1, "Sam tem 2 morangos.|Mia tem 1 morango.|Quantas frutas Mia tem a mais?", {"2", "1"}},
        {"zh", U::Difference, false, 0, 2, 0, 12, "小山有2个苹果。|小米有12个苹果。|小米比小山多几个？", {"2_m", "12"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(g_loadLanguageDictionary(c.language));
        SkillStoryQuestion q(nullptr, 1);
        q.unknown = c.unknown;
        q.takeAway = c.takeAway;
        q.fruit = c.fruit;
        q.first = c.first;
        q.change = c.change;
        q.last = c.last;
        std::string shown;
        for (const std::string& line : q.storyLines()) shown += (shown.empty() ? "" : "|") + line;
        EXPECT_EQ(shown, c.shown) << c.language;
        // The words said that are not the sentences' own clips nor the fruit's: the numbers'
        // clips, named by their digits and the form ("1_f": une, eine, una; "2_m": 两).
        std::vector<std::string> numbers;
        for (const std::string& word : g_speechRulesFor(c.language).words(q.spoken()))
            if (word.rfind("question_title_", 0) != 0 && word != kSpeechPause) numbers.push_back(word);
        EXPECT_EQ(numbers, c.numbersSaid) << c.language << ": " << c.shown;
    }
}

// The shapes' counts agree with their nouns when said: "duas partes", "两个", "两条边".
TEST_F(CountedText, ShapesSayTheirCountsInAgreement) {
    struct Case {
        const char* language;
        int variant, count;
        const char* said;
    } cases[] = {{"pt", 1, 2, "2_f"}, {"zh", 1, 2, "2_m"}, {"es", 1, 2, "2"}, {"zh", 0, 2, "2_m"}, {"pt", 0, 2, "2"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(g_loadLanguageDictionary(c.language));
        SkillShapeQuestion q(nullptr, c.variant);
        q.form = 1;
        q.parts = c.count;
        q.answer = c.count;
        std::vector<std::string> words = g_speechRulesFor(c.language).words(q.spoken());
        EXPECT_NE(std::find(words.begin(), words.end(), c.said), words.end()) << c.language << " " << c.variant;
    }
}

TEST(JoinWords, EachLanguageJoinsItsWords) {
    struct Case {
        const char* language;
        const char* text;
        const char* joined;
    } cases[] = {
        {"fr", "Combien de oranges ?", "Combien d'oranges ?"},
        {"fr", "Combien de pommes de plus que de ananas ?", "Combien de pommes de plus que d'ananas ?"},
        {"fr", "le ananas et la orange", "l'ananas et l'orange"},
        {"fr", "De oranges, que il", "D'oranges, qu'il"},
        {"fr", "le prix de les fraises et de le melon, à le marché", "le prix des fraises et du melon, au marché"},
        {"fr", "de yaourts, de haricots", "de yaourts, de haricots"},  // no elision before y or h
        {"fr", "Combien de éclairs ?", "Combien d'éclairs ?"},
        {"es", "Al final de el día a el mercado", "Al final del día al mercado"},
        {"pt", "Em a tigela de o Sam", "Na tigela do Sam"},
        {"pt", "é igual a a maçã e a o morango", "é igual à maçã e ao morango"},
        {"de", "de oranges", "de oranges"},  // other languages keep their words
        {"en", "the apple", "the apple"},
    };
    for (const Case& c : cases) EXPECT_EQ(g_joinWords(c.text, c.language), c.joined) << c.language;
}

// The graphs' prompts are said by one clip each, made by the voice tool with its own join
// of the words: what the clip says is what the board writes, in every language.
TEST_F(CountedText, TheGraphsSpokenPromptsSayWhatTheBoardWrites) {
    for (const std::string& code : g_spokenLanguages()) {
        ASSERT_TRUE(g_loadLanguageDictionary(code));
        std::map<std::string, std::string> clipTexts;
        std::ifstream file(std::string(TAMU_SOURCE_ASSETS) + "/voice/" + code + "/texts.txt");
        ASSERT_TRUE(file) << code;
        std::string name, text;
        while (std::getline(file, name, '\t') && std::getline(file, text)) clipTexts[name] = text;
        SkillGraphQuestion q(nullptr, 1);
        q.kinds = {0, 1, 2, 3};
        q.counts = {1, 2, 3, 4};
        int prompts = 0;
        for (int asked = 0; asked < 3; ++asked)
            for (int first = 0; first < 4; ++first)
                for (int second = 0; second < 4; ++second) {
                    if (first == second) continue;
                    q.asked = asked;
                    q.first = first;
                    q.second = second;
                    auto it = clipTexts.find(q.promptClip());
                    ASSERT_NE(it, clipTexts.end()) << code << " has no clip " << q.promptClip();
                    // texts.txt writes every space as a plain one (French has a no-break one before "?").
                    std::string shown = q.promptText();
                    for (size_t at; (at = shown.find("\u00a0")) != std::string::npos;) shown.replace(at, 2, " ");
                    EXPECT_EQ(it->second, shown) << code;
                    ++prompts;
                }
        EXPECT_EQ(prompts, 36);
    }
}

}  // namespace
