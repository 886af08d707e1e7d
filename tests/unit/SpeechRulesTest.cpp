// The speech rules of every language: numbers from pieces, expressions as the board shows
// them turned into sentences, clocks, units and names; every clip the rules can name is in
// each language's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Languages.h"
#include "common/StringDictionary.h"
#include "resources/Assets.h"
#include "resources/PropertyList.h"
#include "speech/SpeechRules.h"
#include "support/LogCapture.h"
#include "support/SpokenWords.h"

namespace {

using Words = std::vector<std::string>;

Words split(const std::string& s) { return test::spokenWords(s); }

const SpeechRules& rulesOf(const char* code) { return g_speechRulesFor(code); }

struct NumberCase {
    int n;
    const char* said;
};

void expectNumbers(const char* code, const std::vector<NumberCase>& table) {
    for (const NumberCase& c : table) EXPECT_EQ(rulesOf(code).numberWords(c.n), split(c.said)) << code << " " << c.n;
}

TEST(SpeechRules, EnglishNumbersInPiecesReadBackAsThemselves) {
    expectNumbers("en", {{0, "zero"},
                         {13, "thirteen"},
                         {20, "twenty"},
                         {47, "forty seven"},
                         {100, "one hundred"},
                         {105, "one hundred and five"},
                         {175, "one hundred and seventy five"},
                         {1000, "one thousand"},
                         {2008, "two thousand and eight"},
                         {2015, "two thousand and fifteen"},
                         {2100, "two thousand one hundred"},
                         {9999, "nine thousand nine hundred and ninety nine"},
                         {12345, "twelve thousand three hundred and forty five"},
                         {200000, "two hundred thousand"},
                         {222224, "two hundred and twenty two thousand two hundred and twenty four"},
                         {-4, "minus four"},
                         {1000000, "one zero zero zero zero zero zero"}});
    // Every number a question can show reads back as itself, however it is joined.
    const SpeechRules& english = rulesOf("en");
    for (int n = 0; n <= 999999; n += n < 10000 ? 1 : 97) {
        Words w = english.numberWords(n);
        ASSERT_EQ(test::spokenNumbers(w), std::vector<int>{n}) << n;
        w.push_back(",");
        Words two = w;
        for (const std::string& piece : english.numberWords(n % 97)) two.push_back(piece);
        ASSERT_EQ(test::spokenNumbers(two), (std::vector<int>{n, n % 97})) << n;
    }
}

TEST(SpeechRules, SpanishNumbers) {
    expectNumbers("es", {{0, "cero"},
                         {16, "dieciseis"},
                         {21, "veintiuno"},
                         {31, "treinta and uno"},
                         {100, "cien"},
                         {101, "ciento uno"},
                         {115, "ciento quince"},
                         {500, "quinientos"},
                         {1000, "mil"},
                         {1999, "mil novecientos noventa and nueve"},
                         {2015, "dos mil quince"},
                         {21000, "veintiun mil"},
                         {31000, "treinta and un mil"},
                         {100000, "cien mil"},
                         {101001, "ciento un mil uno"},
                         {-3, "minus tres"}});
}

TEST(SpeechRules, FrenchNumbers) {
    expectNumbers("fr", {{17, "dix_sept"},
                         {21, "vingt et_un"},
                         {22, "vingt deux"},
                         {70, "soixante dix"},
                         {71, "soixante et_onze"},
                         {79, "soixante dix_neuf"},
                         {80, "quatre_vingts"},
                         {81, "quatre_vingt un"},
                         {91, "quatre_vingt onze"},
                         {99, "quatre_vingt dix_neuf"},
                         {100, "cent"},
                         {200, "deux cents"},
                         {201, "deux cent un"},
                         {1000, "mille"},
                         {2080, "deux mille quatre_vingts"},
                         {80000, "quatre_vingt mille"},
                         {200000, "deux cent mille"},
                         {300200, "trois cent mille deux cents"}});
}

TEST(SpeechRules, GermanNumbersSayTheUnitBeforeTheTen) {
    expectNumbers("de", {{1, "eins"},
                         {12, "zwoelf"},
                         {21, "einund zwanzig"},
                         {30, "dreissig"},
                         {99, "neunund neunzig"},
                         {100, "hundert"},
                         {101, "hundert eins"},
                         {234, "zwei hundert vierund dreissig"},
                         {1000, "tausend"},
                         {2015, "zwei tausend fuenfzehn"},
                         {21000, "einund zwanzig tausend"},
                         {101000, "hundert ein tausend"}});
}

TEST(SpeechRules, PortugueseNumbers) {
    expectNumbers("pt", {{16, "dezesseis"},
                         {21, "vinte and um"},
                         {100, "cem"},
                         {105, "cento and cinco"},
                         {121, "cento and vinte and um"},
                         {200, "duzentos"},
                         {1000, "mil"},
                         {1100, "mil and cem"},
                         {1230, "mil duzentos and trinta"},
                         {2015, "dois mil and quinze"},
                         {101001, "cento and um mil and um"}});
}

TEST(SpeechRules, ChineseNumbers) {
    expectNumbers("zh", {{0, "ling"},
                         {10, "shi"},
                         {11, "shi yi"},
                         {21, "er shi yi"},
                         {105, "yi bai ling wu"},
                         {110, "yi bai yi shi"},
                         {200, "er bai"},
                         {1005, "yi qian ling wu"},
                         {1050, "yi qian ling wu shi"},
                         {2000, "liang qian"},
                         {2008, "liang qian ling ba"},
                         {10010, "yi wan ling yi shi"},
                         {20000, "liang wan"},
                         {110000, "shi yi wan"},
                         {123456, "shi er wan san qian si bai wu shi liu"}});
}

// No two numbers are said alike in any language, so a child hears the number the board shows.
TEST(SpeechRules, EveryNumberIsSaidItsOwnWay) {
    for (const std::string& code : g_spokenLanguages()) {
        std::map<Words, int> seen;
        for (int n = 0; n <= 999999; n += n < 30000 ? 1 : 37) {
            auto [at, added] = seen.emplace(g_speechRulesFor(code).numberWords(n), n);
            ASSERT_TRUE(added) << code << ": " << n << " is said like " << at->second;
        }
    }
}

TEST(SpeechRules, ExpressionsAsTheBoardShowsThem) {
    const struct {
        const char* code;
        const char* shown;
        const char* said;
    } table[] = {
        {"en", "8 + 13 = ?", "what_is eight plus thirteen"},
        {"en", "51 - 2 = ?", "what_is fifty one minus two"},
        {"en", "6 \u00d7 7 = ?", "what_is six times seven"},
        {"en", "4 + 8 * 7 - 4 / 2", "what_is four plus eight times seven minus four divided_by two"},
        {"en", "12 + ? = 20", "twelve plus what equals twenty"},
        {"en", "( 7 + 2 ) ? ( 5 + 8 )", "is seven plus two bigger_smaller_or_same five plus eight"},
        {"en", "( 7 + 2 ) \u2276 ( 5 + 8 )", "ask_bigger_or_smaller seven plus two bigger_or_smaller five plus eight"},
        {"en", "( 7 \u00d7 2 )  =  ( 28 \u00f7 2 )", "is seven times two the_same_as twenty eight divided_by two"},
        {"en", "8 + 13 \u2248 ?", "eight plus thirteen is_about what"},
        {"en", "34 \u00f7 3 remainder ?", "thirty four divided_by three remainder what"},
        {"en", "7 \u00d7 ? = which one?", "seven times what equals which_one"},
        // A number missing from a list is "something"; a pause keeps the numbers apart.
        {"en", "2,  ?,  8,  16,  ", "two , something , eight , sixteen"},
        {"en", "?, 80, 20, 5", "something , eighty , twenty , five"},
        {"de", "?, 80, 21", "something , achtzig , einund zwanzig"},
        {"en", "+", "plus"},
        {"en", "", ""},
        {"en", "(((", ""},
        {"es", "8 + 13 = ?", "what_is ocho plus trece"},
        {"es", "34 \u00f7 3 resto ?", "treinta and cuatro divided_by tres remainder what"},
        {"es", "7 \u00d7 ? = \u00bfcu\u00e1l es?", "siete times what equals which_one"},
        {"fr", "( 7 + 2 ) ? ( 5 + 8 )", "is sept plus deux bigger_smaller_or_same cinq plus huit"},
        {"fr", "7 \u00d7 ? = lequel ?", "sept times what equals which_one"},
        {"de", "21 \u2212 8 = ?", "what_is einund zwanzig minus acht"},
        {"de", "34 \u00f7 3 Rest ?", "vierund dreissig divided_by drei remainder what"},
        {"pt", "7 \u00d7 ? = qual \u00e9?", "sete times what equals which_one"},
        // Chinese asks after the sum, and compares "A 和 B".
        {"zh", "8 + 13 = ?", "ba plus shi san what_is"},
        {"zh", "3 + 4 \u00d7 2", "san plus si times er what_is"},
        {"zh", "34 \u00f7 3 \u4f59 ?", "san shi si divided_by san remainder what"},
        {"zh", "7 \u00d7 ? = \u54ea\u4e00\u4e2a\uff1f", "qi times what equals which_one"},
        {"zh", "( 7 + 2 ) ? ( 5 + 8 )", "is qi plus er and wu plus ba"},
        {"zh", "( 7 + 2 ) \u2276 ( 5 + 8 )", "ask_bigger_or_smaller qi plus er bigger_or_smaller wu plus ba"},
        {"zh", "( 7 \u00d7 2 ) = ( 28 \u00f7 2 )", "qi times er and er shi ba divided_by er the_same_as"},
    };
    for (const auto& c : table)
        EXPECT_EQ(rulesOf(c.code).expressionWords(c.shown), split(c.said)) << c.code << " " << c.shown;
}

// The words the boards write in letters ("34 ÷ 3 remainder ?", "7 × ? = which one?") come
// from each language's dictionary: its rules know them, so they are said, not dropped.
TEST(SpeechRules, EveryLanguageSaysTheWordsItsBoardsWrite) {
    std::vector<std::string> codes;
    for (const Language& language : g_languages()) codes.push_back(language.code);
    EXPECT_EQ(codes, g_spokenLanguages()) << "every language of the game has a voice";
    const std::string previousRoot = eng::Assets::root();
    eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
    for (const std::string& code : g_spokenLanguages()) {
        auto texts = eng::loadStringDictionary(g_dictionaryAssetName(code));
        ASSERT_TRUE(texts) << code;
        test::LogCapture log;
        const SpeechRules& rules = g_speechRulesFor(code);
        const Words remainder = rules.expressionWords("34 \u00f7 3 " + texts->at("question_title_divtxt") + " ?");
        const Words multiple = rules.expressionWords("7 " + texts->at("question_title_multxt"));
        ASSERT_GE(remainder.size(), 2u) << code;
        EXPECT_EQ(remainder.end()[-2], "remainder") << code;
        ASSERT_FALSE(multiple.empty()) << code;
        EXPECT_EQ(multiple.back(), "which_one") << code;
        EXPECT_TRUE(log.lines().empty()) << code << ": " << log.lines().front().text;
    }
    eng::Assets::setRoot(previousRoot);
}

TEST(SpeechRules, ClockTimesUnitsAndNames) {
    const struct {
        const char* code;
        const char* said;
    } table[] = {
        {"en", "five o_clock , twelve fifty , one o_clock , twelve centimetres wednesday pig apple , three"},
        {"es", "las cinco o_clock , las doce and cincuenta , la una o_clock , doce centimetres wednesday pig apple , tres"},
        {"fr", "cinq heures , douze heures cinquante , une heure , douze centimetres wednesday pig apple , trois"},
        {"de", "fuenf uhr , zwoelf uhr fuenfzig , ein uhr , zwoelf centimetres wednesday pig apple , drei"},
        {"pt", "cinco horas , doze and cinquenta , uma hora , doze centimetres wednesday pig apple , tres"},
        {"zh", "wu dian , shi er dian wu shi fen , yi dian , shi er centimetres wednesday pig apple , san"},
    };
    // Times are said as a clock face shows them (17:00 is five o'clock, 0:50 twelve
    // fifty), and two side by side are kept apart by a pause.
    Utterance u;
    u.clockTime(17, 0).clockTime(0, 50).clockTime(1, 0).length(12).weekday(3).animal(12).fruit(0).pause().number(3);
    for (const auto& c : table) EXPECT_EQ(rulesOf(c.code).words(u), split(c.said)) << c.code;
    // Hours are feminine in French and Portuguese; two o'clock is 两点; "five oh five".
    EXPECT_EQ(rulesOf("fr").words(Utterance().clockTime(1, 21)), split("une heure vingt et_une"));
    EXPECT_EQ(rulesOf("pt").words(Utterance().clockTime(14, 0)), split("duas horas"));
    EXPECT_EQ(rulesOf("es").words(Utterance().clockTime(21, 5)), split("las nueve and cinco"));
    EXPECT_EQ(rulesOf("zh").words(Utterance().clockTime(2, 0)), split("liang dian"));
    EXPECT_EQ(rulesOf("en").words(Utterance().clockTime(17, 5)), split("five oh five"));
    EXPECT_EQ(rulesOf("en").words(Utterance().clockTime(12, 30)), split("half_hour twelve"));
    // Out of range names say nothing rather than something wrong.
    EXPECT_EQ(rulesOf("de").words(Utterance().weekday(8).animal(0).fruit(10)), Words{});
    EXPECT_EQ(rulesOf("fr").clips(Utterance().number(8).pause().phrase("say_right_1")),
              (Words{"voice/fr/huit.mp3", "", "voice/fr/say_right_1.mp3"}))
        << "a pause is an empty clip name";
    // A language the game has no voice for speaks English.
    EXPECT_EQ(g_speechRulesFor("xx").code(), "en");
}

// Numbers never run together: two side by side, or joined by "and" ("100 and 17" is not
// "one hundred and seventeen"), have a pause between them; one pause at a time, none at
// either end.
TEST(SpeechRules, NumbersSideBySideArePausedApart) {
    const SpeechRules& en = rulesOf("en");
    EXPECT_EQ(en.words(Utterance().phrase("say_between").number(100).word("and").number(17)),
              split("say_between one hundred , and seventeen"));
    EXPECT_EQ(en.words(Utterance().number(80).number(25)), split("eighty , twenty five"));
    EXPECT_EQ(en.words(Utterance().number(2).missingNumber().number(8)), split("two , something , eight"));
    EXPECT_EQ(en.words(Utterance().numbers({80, 20, 5})), split("eighty , twenty , five"));
    EXPECT_EQ(en.words(Utterance().pause().number(3).pause().pause().word("pieces").pause()),
              split("three , pieces"));
    EXPECT_EQ(rulesOf("es").words(Utterance().number(100).word("and").number(17)), split("cien , and diecisiete"));
}

TEST(SpeechRules, TheGameSpeaksTheLanguageChosen) {
    g_setSpeechLanguage("de");
    EXPECT_EQ(g_speechRules().clips(Utterance().number(21)),
              (Words{"voice/de/einund.mp3", "voice/de/zwanzig.mp3"}));
    g_setSpeechLanguage("en");
    EXPECT_EQ(g_speechRules().code(), "en");
}

TEST(SpeechRules, StoryPiecesWithLettersOfAnyScript) {
    for (const char* piece : {"are in a bowl. You put in ", "\u4e2a", "\u3002\u4f60\u53c8\u653e\u8fdb", "\u00e9t\u00e9"})
        EXPECT_TRUE(g_hasLetters(piece)) << piece;
    for (const char* piece : {"", " ", ". ", "\u3002", "?\uff1f", "\u00bf", " \u00d7 ", "12"})
        EXPECT_FALSE(g_hasLetters(piece)) << piece;
}

std::set<std::string> listedClips(const std::string& code) {
    std::set<std::string> listed;
    std::ifstream list(std::string(TAMU_SOURCE_ASSETS) + "/../tools/voice/words_" + code + ".txt");
    EXPECT_TRUE(list.good()) << code;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') listed.insert(line.substr(0, line.find('\t')));
    return listed;
}

bool hasClip(const std::string& code, const std::string& name) {
    return std::filesystem::exists(std::string(TAMU_SOURCE_ASSETS) + "/voice/" + code + "/" + name + ".mp3");
}

// Every clip the rules of a language can name (each number piece, sign word, unit, name
// and clock word), every clip of its word list and every English clip that is no English
// number piece (the phrases the questions name) is in that language's assets.
TEST(SpeechRules, EveryClipTheyNameIsInEachLanguagesAssets) {
    const SpeechRules& english = rulesOf("en");
    std::set<std::string> englishNumberPieces;
    for (int n = 0; n < 1000000; n += n < 2000 ? 1 : 997)
        for (const std::string& w : english.numberWords(n)) englishNumberPieces.insert(w);
    englishNumberPieces.erase("and");  // also the word between two things
    englishNumberPieces.insert("oh");  // the clock's "five oh five"
    std::set<std::string> phrases;
    for (const std::string& name : listedClips("en"))  // ("..._gb": British English's own)
        if (!englishNumberPieces.count(name) && !name.ends_with("_gb")) phrases.insert(name);
    for (const std::string& code : g_spokenLanguages()) {
        const SpeechRules& rules = g_speechRulesFor(code);
        std::set<std::string> named = phrases;
        for (const std::string& name : listedClips(code)) named.insert(name);
        for (int n = -9; n <= 1000000; n += n < 30000 ? 1 : 997)
            for (const std::string& w : rules.numberWords(n)) named.insert(w);
        for (const char* shown : {"+ - \u2212 \u00d7 \u00f7 * / = \u2248 ?", "( 1 ) ? ( 2 )", "( 1 ) = ( 2 )"})
            for (const std::string& w : rules.expressionWords(shown)) named.insert(w);
        for (int i = 0; i <= 24; ++i)
            for (const std::string& w :
                 rules.words(Utterance().weekday(i).animal(i).fruit(i).clockTime(i, 0).clockTime(i, i).clockTime(i, 30)
                                 .length(i).money(5 * i).money(100 * i + 50).missingNumber()))
                named.insert(w);
        named.erase(kSpeechPause);
        for (const std::string& w : named) EXPECT_TRUE(hasClip(code, w)) << code << ": " << w;
    }
}

}  // namespace
