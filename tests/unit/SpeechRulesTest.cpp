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

// The clips a number is joined from (ICU checks the words they say: SpokenNumbersIcuTest).
TEST(SpeechRules, EnglishNumbersAreWholeUpToAHundredAndReadBackAsThemselves) {
    expectNumbers("en", {{0, "0"},
                         {47, "47"},
                         {100, "100"},
                         {105, "100 and 5"},
                         {175, "100 and 75"},
                         {1000, "1 thousand"},
                         {2015, "2 thousand and 15"},
                         {2100, "2 thousand 100"},
                         {9999, "9 thousand 900 and 99"},
                         {222224, "200 and 22 thousand 200 and 24"},
                         {-4, "minus 4"},
                         {1000000, "1 0 0 0 0 0 0"}});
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
    // Years as they are said: "twenty twenty", "two thousand eight".
    EXPECT_EQ(english.words(Utterance().year(2020)), split("20 20"));
    EXPECT_EQ(english.words(Utterance().year(2008)), split("2 thousand 8"));
    EXPECT_EQ(test::spokenNumbers(english.words(Utterance().year(2031).word("is").year(2008))),
              (std::vector<int>{2031, 2008}));
}

TEST(SpeechRules, NumbersBeforeANounAgreeWithIt) {
    const struct {
        const char* code;
        int n;
        NumberForm form;
        const char* said;
    } table[] = {
        {"es", 1, NumberForm::Alone, "1"},         {"es", 1, NumberForm::Masculine, "1_m"},
        {"es", 21, NumberForm::Feminine, "21_f"},  {"es", 231, NumberForm::Feminine, "200_f 31_f"},
        {"es", 11, NumberForm::Feminine, "11"},    {"es", 21000, NumberForm::Feminine, "21_m mil"},
        {"es", 100, NumberForm::Feminine, "100"},  {"es", 101, NumberForm::Masculine, "ciento 1_m"},
        {"fr", 21, NumberForm::Feminine, "21_f"},  {"fr", 71, NumberForm::Feminine, "71"},
        {"fr", 81, NumberForm::Feminine, "81_f"},  {"fr", 21, NumberForm::Masculine, "21"},
        {"de", 1, NumberForm::Alone, "1"},         {"de", 1, NumberForm::Neuter, "1_m"},
        {"de", 1, NumberForm::Feminine, "1_f"},    {"de", 101, NumberForm::MasculineAccusative, "100 1_acc"},
        {"de", 21, NumberForm::Feminine, "21"},    {"pt", 2, NumberForm::Feminine, "2_f"},
        {"pt", 12, NumberForm::Feminine, "12"},    {"pt", 222, NumberForm::Feminine, "200_f and 22_f"},
        {"pt", 2000, NumberForm::Feminine, "2_f mil"}, {"pt", 2, NumberForm::Masculine, "2"},
        {"zh", 2, NumberForm::Alone, "2"},         {"zh", 2, NumberForm::Feminine, "2_m"},
        {"zh", 12, NumberForm::Masculine, "12"},   {"en", 1, NumberForm::Feminine, "1"},
    };
    for (const auto& c : table)
        EXPECT_EQ(rulesOf(c.code).numberWords(c.n, c.form), split(c.said)) << c.code << " " << c.n;
    EXPECT_EQ(rulesOf("es").words(Utterance().number(21, NumberForm::Feminine).fruit(0)), split("21_f apple"));
    // The genders texts give their nouns.
    EXPECT_EQ(rulesOf("de").numberWords(1, g_numberFormOfGender("n")), split("1_m"));
    EXPECT_EQ(rulesOf("pt").numberWords(2, g_numberFormOfGender("f")), split("2_f"));
    EXPECT_EQ(rulesOf("fr").numberWords(1, g_numberFormOfGender("m")), split("1"));
    EXPECT_EQ(rulesOf("es").numberWords(1, g_numberFormOfGender("")), split("1"));
}

TEST(SpeechRules, BiggerNumbersJoinWholeClips) {
    const struct {
        const char* code;
        int n;
        const char* said;
    } table[] = {
        {"es", 115, "ciento 15"},      {"es", 500, "500"},           {"es", 1999, "mil 900 99"},
        {"es", 21000, "21_m mil"},     {"es", 101001, "ciento 1_m mil 1"},
        {"fr", 80, "80"},              {"fr", 200, "200"},           {"fr", 201, "200_in 1"},
        {"fr", 2080, "2 mille 80"},    {"fr", 80000, "80_in mille"}, {"fr", 300200, "300_in mille 200"},
        {"de", 234, "200 34"},         {"de", 2015, "2000 15"},      {"de", 21000, "21 tausend"},
        {"de", 101000, "100 1_m tausend"},
        {"pt", 121, "cento and 21"},   {"pt", 1100, "mil and 100"},  {"pt", 1230, "mil 200 and 30"},
        {"pt", 2015, "2 mil and 15"},
        {"zh", 105, "100 0 5"},        {"zh", 110, "100 10_in"},     {"zh", 1015, "1000 0 15_in"},
        {"zh", 2008, "2000 0 8"},      {"zh", 1200, "1000 200"},     {"zh", 10010, "10000 0 10_in"},
        {"zh", 20000, "20000"},        {"zh", 123456, "12 wan 3000 400 56"},
    };
    for (const auto& c : table) EXPECT_EQ(rulesOf(c.code).numberWords(c.n), split(c.said)) << c.code << " " << c.n;
    // A Chinese year is said digit by digit; elsewhere as the number.
    EXPECT_EQ(rulesOf("zh").words(Utterance().year(2008)), split("2 0 0 8"));
    EXPECT_EQ(rulesOf("fr").words(Utterance().year(2021)), split("2 mille 21"));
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
        {"en", "8 + 13 = ?", "what_is 8 plus 13"},
        {"en", "51 - 2 = ?", "what_is 51 minus 2"},
        {"en", "6 \u00d7 7 = ?", "what_is 6 times 7"},
        {"en", "4 + 8 * 7 - 4 / 2", "what_is 4 plus 8 times 7 minus 4 divided_by 2"},
        {"en", "12 + ? = 20", "12 plus what equals 20"},
        {"en", "( 7 + 2 ) ? ( 5 + 8 )", "is 7 plus 2 bigger_smaller_or_same 5 plus 8"},
        {"en", "( 7 + 2 ) \u2276 ( 5 + 8 )", "ask_bigger_or_smaller 7 plus 2 bigger_or_smaller 5 plus 8"},
        {"en", "( 7 \u00d7 2 )  =  ( 28 \u00f7 2 )", "is 7 times 2 the_same_as 28 divided_by 2"},
        {"en", "8 + 13 \u2248 ?", "8 plus 13 is_about what"},
        {"en", "34 \u00f7 3 remainder ?", "34 divided_by 3 remainder what"},
        {"en", "7 \u00d7 ? = which one?", "7 times what equals which_one"},
        // A number missing from a list is "something"; a pause keeps the numbers apart.
        {"en", "2,  ?,  8,  16,  ", "2 , something , 8 , 16"},
        {"en", "?, 80, 20, 5", "something , 80 , 20 , 5"},
        {"de", "?, 80, 21", "something , 80 , 21"},
        {"en", "+", "plus"},
        {"en", "", ""},
        {"en", "(((", ""},
        {"es", "8 + 13 = ?", "what_is 8 plus 13"},
        {"es", "34 \u00f7 3 resto ?", "34 divided_by 3 remainder what"},
        {"es", "7 \u00d7 ? = \u00bfcu\u00e1l es?", "7 times what equals which_one"},
        {"fr", "( 7 + 2 ) ? ( 5 + 8 )", "is 7 plus 2 bigger_smaller_or_same 5 plus 8"},
        {"fr", "7 \u00d7 ? = lequel ?", "7 times what equals which_one"},
        {"de", "21 \u2212 8 = ?", "what_is 21 minus 8"},
        {"de", "34 \u00f7 3 Rest ?", "34 divided_by 3 remainder what"},
        {"pt", "7 \u00d7 ? = qual \u00e9?", "7 times what equals which_one"},
        // Chinese asks after the sum, and compares "A 和 B".
        {"zh", "8 + 13 = ?", "8 plus 13 what_is"},
        {"zh", "3 + 4 \u00d7 2", "3 plus 4 times 2 what_is"},
        {"zh", "34 \u00f7 3 \u4f59 ?", "34 divided_by 3 remainder what"},
        {"zh", "7 \u00d7 ? = \u54ea\u4e00\u4e2a\uff1f", "7 times what equals which_one"},
        {"zh", "( 7 + 2 ) ? ( 5 + 8 )", "is 7 plus 2 and 5 plus 8"},
        {"zh", "( 7 + 2 ) \u2276 ( 5 + 8 )", "ask_bigger_or_smaller 7 plus 2 bigger_or_smaller 5 plus 8"},
        {"zh", "( 7 \u00d7 2 ) = ( 28 \u00f7 2 )", "7 times 2 and 28 divided_by 2 the_same_as"},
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

// A fruit after "equals" is said as the language joins it: German's dative ("ist gleich dem
// Apfel"), Portuguese "a" with the article ("é igual ao abacaxi"); before a number nothing
// changes.
TEST(SpeechRules, AFruitAfterEqualsIsJoinedAsTheLanguageSaysIt) {
    const Utterance sum = Utterance().fruit(9).word("plus").number(11).word("equals").fruit(0).word("plus").number(1);
    EXPECT_EQ(rulesOf("de").words(sum), split("pineapple plus 11 equals apple_dat plus 1"));
    EXPECT_EQ(rulesOf("pt").words(sum), split("pineapple plus 11 equals_joined apple_to plus 1"));
    EXPECT_EQ(rulesOf("fr").words(sum), split("pineapple plus 11 equals apple plus 1"));
    const Utterance toNumber = Utterance().fruit(0).word("plus").fruit(5).word("equals").number(13);
    EXPECT_EQ(rulesOf("pt").words(toNumber), split("apple plus pear equals 13"));
}

TEST(SpeechRules, ClockTimesUnitsAndNames) {
    const struct {
        const char* code;
        const char* said;
    } table[] = {
        {"en", "5 o_clock , 12 50 , 1 o_clock , 12 centimetres wednesday pig apple , 3"},
        {"es", "las 5 o_clock , las 12 and 50 , la 1_f o_clock , 12 centimetres wednesday pig apple , 3"},
        {"fr", "5 heures , 12 heures 50 , 1_f heure , 12 centimetres wednesday pig apple , 3"},
        {"de", "5 uhr , 12 uhr 50 , 1_m uhr , 12 centimetres wednesday pig apple , 3"},
        {"pt", "5 horas , 12 and 50 , 1_f hora , 12 centimetres wednesday pig apple , 3"},
        {"zh", "5 dian , 12 dian 50 fen , 1 dian , 12 centimetres wednesday pig apple , 3"},
    };
    // Times are said as a clock face shows them (17:00 is five o'clock, 0:50 twelve
    // fifty), and two side by side are kept apart by a pause.
    Utterance u;
    u.clockTime(17, 0).clockTime(0, 50).clockTime(1, 0).length(12).weekday(3).animal(12).fruit(0).pause().number(3);
    for (const auto& c : table) EXPECT_EQ(rulesOf(c.code).words(u), split(c.said)) << c.code;
    // Hours are feminine in French and Portuguese; two o'clock is 两点; "five oh five".
    EXPECT_EQ(rulesOf("fr").words(Utterance().clockTime(1, 21)), split("1_f heure 21_f"));
    EXPECT_EQ(rulesOf("pt").words(Utterance().clockTime(14, 0)), split("2_f horas"));
    EXPECT_EQ(rulesOf("es").words(Utterance().clockTime(21, 5)), split("las 9 and 5"));
    EXPECT_EQ(rulesOf("zh").words(Utterance().clockTime(2, 0)), split("2_m dian"));
    EXPECT_EQ(rulesOf("en").words(Utterance().clockTime(17, 5)), split("5 oh 5"));
    EXPECT_EQ(rulesOf("en").words(Utterance().clockTime(12, 30)), split("half_hour 12"));
    // Out of range names say nothing rather than something wrong.
    EXPECT_EQ(rulesOf("de").words(Utterance().weekday(8).animal(0).fruit(10)), Words{});
    EXPECT_EQ(rulesOf("fr").clips(Utterance().number(8).pause().phrase("say_right_1")),
              (Words{"voice/fr/8.mp3", "", "voice/fr/say_right_1.mp3"}))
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
              split("say_between 100 , and 17"));
    EXPECT_EQ(en.words(Utterance().number(80).number(25)), split("80 , 25"));
    EXPECT_EQ(en.words(Utterance().number(2).missingNumber().number(8)), split("2 , something , 8"));
    EXPECT_EQ(en.words(Utterance().numbers({80, 20, 5})), split("80 , 20 , 5"));
    EXPECT_EQ(en.words(Utterance().pause().number(3).pause().pause().word("pieces").pause()),
              split("3 , pieces"));
    EXPECT_EQ(rulesOf("es").words(Utterance().number(100).word("and").number(17)), split("100 , and 17"));
}

TEST(SpeechRules, TheGameSpeaksTheLanguageChosen) {
    g_setSpeechLanguage("de");
    EXPECT_EQ(g_speechRules().clips(Utterance().number(21)),
              (Words{"voice/de/21.mp3"}));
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
    for (int year = 1000; year <= 2100; ++year)
        for (const std::string& w : english.yearWords(year)) englishNumberPieces.insert(w);
    englishNumberPieces.erase("and");  // also the word between two things
    std::set<std::string> phrases;
    for (const std::string& name : listedClips("en"))  // ("..._gb": British English's own)
        if (!englishNumberPieces.count(name) && !name.ends_with("_gb")) phrases.insert(name);
    for (const std::string& code : g_spokenLanguages()) {
        const SpeechRules& rules = g_speechRulesFor(code);
        std::set<std::string> named = phrases;
        for (const std::string& name : listedClips(code)) named.insert(name);
        for (int n = -9; n <= 1000000; n += n < 30000 ? 1 : 997)
            for (NumberForm form : {NumberForm::Alone, NumberForm::Masculine, NumberForm::Feminine, NumberForm::Neuter,
                                    NumberForm::MasculineAccusative})
                for (const std::string& w : rules.numberWords(n, form)) named.insert(w);
        for (int year = 1000; year <= 2100; ++year)
            for (const std::string& w : rules.yearWords(year)) named.insert(w);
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
