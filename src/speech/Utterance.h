// What the game says, before it is put into words: fixed phrases, expressions as the
// board shows them ("8 + 13 = ?"), numbers, clock times, weekdays and other things that
// each language says its own way. The speech rules of a language (SpeechRules.h) turn
// an utterance into the names of the clips that say it.
#pragma once
#include <string>
#include <vector>

// How a number is said: alone (counting, an answer, a sum), or before a noun it agrees with.
// Where a language has no such form the rules say the one beside it (German's neuter "ein"
// is its masculine; Chinese says every gender as before a measure word).
enum class NumberForm {
    Alone,                // "uno", "un", "eins", "um", 二
    Masculine,            // "un", "veintiún", "ein"; Chinese before a measure word: 两个
    Feminine,             // "una", "vingt et une", "eine", "uma", "duas", "doscientas"
    Neuter,               // German "ein" (ein Kind)
    MasculineAccusative,  // German "einen" (Sam hat einen Apfel); elsewhere the masculine
};

// The form of a number before a noun of the gender a text gives it ("m", "f" or "n"); a
// number said alone for any other.
NumberForm g_numberFormOfGender(const std::string& gender);

struct SpeechItem {
    enum class Kind { Phrase, Word, Expression, Number, Length, ClockTime, Weekday, Animal, Fruit, Pause, Missing, Money, Year };
    Kind kind;
    std::string text;  // Phrase and Word: a clip name; Expression: the text as shown
    int value = 0;     // Number, Length, ClockTime (hours), Money (hundredths), Weekday 1-7 (Monday first),
                       // Animal 1-12 (Rat first), Fruit 0-9 (the fruit pictures' order)
    int minutes = 0;   // ClockTime
    NumberForm form = NumberForm::Alone;  // Number
    // Number: said before (or for) a noun of this gender, 'm', 'f' or 'n' ("une pomme",
    // "dos manzanas" -> "duas maçãs"); 0 for a bare number. `object`: as the object of a
    // verb, where the language changes it (German "einen Apfel"); Fruit: the fruit whose
    // worth is asked (Utterance::askValueOf).
    bool counted = false;  // a count of things (Utterance::count), not a bare number
    char gender = 0;
    bool object = false;
};

// Said between the two bracketed sides of a comparison that are never equal, in place of
// the board's "?": "( 7 + 2 ) \u2276 ( 5 + 8 )" asks "is seven plus two bigger or smaller than
// five plus eight" (the sign reads "less than or greater than").
constexpr const char* kSaidBiggerOrSmaller = "\u2276";

class Utterance {
public:
    // A whole recorded phrase, named by its clip ("question_title_count", "say_between").
    Utterance& phrase(const std::string& name);
    // A single piece said as it is ("and", "pieces", "from").
    Utterance& word(const std::string& name);
    // An expression as the board shows it; the rules read its numbers and signs.
    Utterance& expression(const std::string& shown);
    Utterance& number(int n);
    // A number before a noun, in the form that agrees with it: "una manzana", "duas laranjas".
    Utterance& number(int n, NumberForm form);
    // A year, as a child hears it said: "twenty twenty", 二零二零 (digit by digit).
    Utterance& year(int year);
    // A count of things whose noun has the gender 'm', 'f' or 'n' (0: none): the number
    // agrees with it as the language says it ("une", "ein"/"eine"/"einen", "两").
    Utterance& count(int n, char gender, bool object = false);
    // A number the board hides behind a "?", said as "something".
    Utterance& missingNumber();
    // Numbers one after another, with a pause between them.
    Utterance& numbers(const std::vector<int>& list);
    Utterance& length(int centimetres);
    // A price in hundredths of the coin ("0,85 €" is 85): "85 cents", "2 元 5 角".
    Utterance& money(int hundredths);
    Utterance& clockTime(int hours, int minutes);
    Utterance& weekday(int day);
    Utterance& animal(int sign);
    Utterance& fruit(int index);
    // What one fruit of a sum is worth: "what is the strawberry", "草莓等于多少".
    Utterance& askValueOf(int fruitIndex);
    Utterance& pause();

    bool empty() const { return items.empty(); }
    std::vector<SpeechItem> items;
};
