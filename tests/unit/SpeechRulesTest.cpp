// The English speech rules: numbers from pieces, expressions as the board shows them
// turned into sentences, and every clip the rules can name is in the assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "speech/EnglishRules.h"
#include "support/SpokenWords.h"

namespace {

using Words = std::vector<std::string>;

Words split(const std::string& s) { return test::spokenWords(s); }

TEST(EnglishRules, SayNumbersInPiecesAndReadBackAsThemselves) {
    const std::pair<int, const char*> table[] = {
        {0, "zero"},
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
        {1000000, "one zero zero zero zero zero zero"},
    };
    for (auto [n, said] : table) EXPECT_EQ(EnglishRules::numberWords(n), split(said)) << n;
    // Every number a question can show reads back as itself, however it is joined.
    for (int n = 0; n <= 999999; n += n < 10000 ? 1 : 97) {
        Words w = EnglishRules::numberWords(n);
        ASSERT_EQ(test::spokenNumbers(w), std::vector<int>{n}) << n;
        w.push_back(",");
        Words two = w;
        for (const std::string& piece : EnglishRules::numberWords(n % 97)) two.push_back(piece);
        ASSERT_EQ(test::spokenNumbers(two), (std::vector<int>{n, n % 97})) << n;
    }
}

TEST(EnglishRules, SayExpressionsAsTheBoardShowsThem) {
    const std::pair<const char*, const char*> table[] = {
        {"8 + 13 = ?", "what_is eight plus thirteen"},
        {"51 - 2 = ?", "what_is fifty one minus two"},
        {"6 \u00d7 7 = ?", "what_is six times seven"},
        {"4 + 8 * 7 - 4 / 2", "what_is four plus eight times seven minus four divided_by two"},
        {"12 + ? = 20", "twelve plus what equals twenty"},
        {"( 7 + 2 ) ? ( 5 + 8 )", "is seven plus two bigger_smaller_or_same five plus eight"},
        {"( 7 \u00d7 2 )  =  ( 28 \u00f7 2 )", "is seven times two the_same_as twenty eight divided_by two"},
        {"8 + 13 \u2248 ?", "eight plus thirteen is_about what"},
        {"34 \u00f7 3 remainder ?", "thirty four divided_by three remainder what"},
        {"7 \u00d7 ? = which one?", "seven times what equals which_one"},
        {"2,  ?,  8,  16,  ", "two , what , eight , sixteen"},
        {"", ""},
        {"(((", ""},
    };
    for (auto [shown, said] : table) EXPECT_EQ(EnglishRules::expressionWords(shown), split(said)) << shown;
}

TEST(EnglishRules, SayClockTimesUnitsAndNames) {
    EnglishRules rules;
    Utterance u;
    u.clockTime(17, 0).clockTime(0, 50).length(12).weekday(3).animal(12).fruit(0).pause().number(3);
    EXPECT_EQ(rules.words(u), split("seventeen o_clock zero fifty twelve centimetres wednesday pig apple , three"));
    // Out of range names say nothing rather than something wrong.
    EXPECT_EQ(rules.words(Utterance().weekday(8).animal(0).fruit(10)), Words{});
    EXPECT_EQ(rules.clips(Utterance().number(8).pause().phrase("say_right_1")),
              (Words{"voice/en/eight.mp3", "voice/en/say_right_1.mp3"}));
}

// Every clip the rules can name (each number piece, sign word, unit, name and phrase that
// the game asks for) is a clip of the voice list, and each listed clip is in the assets.
TEST(EnglishRules, EveryClipTheyNameIsInTheAssets) {
    std::set<std::string> listed;
    std::ifstream list(std::string(TAMU_SOURCE_ASSETS) + "/../tools/voice/words_en.txt");
    ASSERT_TRUE(list.good());
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') listed.insert(line.substr(0, line.find('\t')));
    for (const std::string& name : listed)
        EXPECT_TRUE(std::filesystem::exists(std::string(TAMU_SOURCE_ASSETS) + "/voice/en/" + name + ".mp3")) << name;
    std::set<std::string> named;
    for (int n = -9; n <= 1000000; n += n < 10000 ? 1 : 997)
        for (const std::string& w : EnglishRules::numberWords(n)) named.insert(w);
    for (const char* shown : {"+ - \u2212 \u00d7 \u00f7 * / = \u2248 ? remainder which one"})
        for (const std::string& w : EnglishRules::expressionWords(shown)) named.insert(w);
    EnglishRules rules;
    for (int i = 0; i <= 12; ++i)
        for (const std::string& w : rules.words(Utterance().weekday(i).animal(i).fruit(i).clockTime(1, 0).length(1)))
            named.insert(w);
    for (const std::string& w : named) EXPECT_TRUE(listed.count(w)) << w;
}

}  // namespace
