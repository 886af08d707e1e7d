// How one language says an utterance: the clip names, in order, of the pieces and whole
// phrases that make it up. A pause is the name ",", which plays no clip. Each language
// has its own rules (EnglishRules.cpp, SpanishRules.cpp, ...) and its own clips in
// voice/<language>/. Phrases, sign words, units, weekdays, animals and fruits have the
// same clip names in every language (their texts differ); the number pieces are each
// language's own.
//
// Numbers are said in whole words: each number up to a hundred is one clip named by its
// digits ("21": "twenty-one", "vingt et un", "einundzwanzig"), and so are the hundreds
// ("200": "two hundred", "deux cents", "doscientos"); bigger numbers join these with the
// language's own pieces ("thousand", "mille", "and"). A form that agrees with a noun adds
// a suffix: "21_f" ("veintiuna"), "21_m" ("veintiún"), "1_acc" ("einen"); "_in" is the
// form a number takes inside a bigger one ("200_in": "deux cent" in "deux cent un").
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "speech/Utterance.h"

constexpr const char* kSpeechPause = ",";

// One token of a shown expression (SpeechRules.cpp).
struct SpeechToken;

class SpeechRules {
public:
    using Words = std::vector<std::string>;

    // What a comparison of two sides asks.
    enum class Asks { BiggerSmallerOrSame, BiggerOrSmaller, Same };

    explicit SpeechRules(std::string code) : code_(std::move(code)) {}
    virtual ~SpeechRules() = default;

    // The language's code, as in the dictionaries' names ("en", "es", "pt", "zh").
    const std::string& code() const { return code_; }
    Words words(const Utterance& utterance) const;
    // The clip's asset name ("voice/en/7.mp3").
    std::string clipFile(const std::string& word) const { return "voice/" + code_ + "/" + word + ".mp3"; }
    // The clip files of an utterance, with an empty name for each pause (eng::Audio::speak).
    Words clips(const Utterance& utterance) const;

    // 0 ... 999999 in the language's pieces; negative numbers after "minus", larger ones
    // digit by digit. Before a noun, the form that agrees with it (NumberForm).
    Words numberWords(int n, NumberForm form = NumberForm::Alone) const;
    // A year as it is said ("twenty twenty"); the number itself where the language says
    // years as numbers.
    virtual Words yearWords(int year) const { return numberWords(year); }
    // A count before (or standing for) a noun of the gender 'm', 'f' or 'n' (0: none), as
    // the subject or, with `object`, the object of a verb: the number in the form that
    // agrees ("une", "una", "eine", "einen", "duas", "两"); a bare number where nothing agrees.
    virtual Words countWords(int n, char gender, bool object) const;
    // An expression as the board shows it ("8 + 13 = ?") as a sentence.
    Words expressionWords(const std::string& shown) const;

protected:
    // A whole number 0 ... 999999, in the form asked for.
    virtual Words wholeNumber(int n, NumberForm form) const = 0;
    // A time as a clock face shows it, hours 1 ... 12 ("5:50", "12:00"): the rules turn
    // the hours of a 24-hour time into these first.
    virtual Words clockWords(int hours, int minutes) const = 0;
    virtual Words lengthWords(int centimetres) const;
    // A price in hundredths: "85 cents", "one dollar", "2 dollars 50".
    virtual Words moneyWords(int hundredths) const;
    // The clip of a money word ("money_units", "money_cents", "money_one_unit"): each
    // language's clip says its own money; English says pounds and pence in Britain.
    virtual std::string moneyClip(const std::string& name) const { return name; }
    // The words a board may write in letters (its dictionary's "remainder", "which one?"),
    // lower case, with the clip that says each.
    virtual const std::vector<std::pair<std::string, std::string>>& shownWords() const = 0;
    // Whether "8 + 13 = ?" asks after the sum ("八加十三等于多少") rather than before it.
    virtual bool asksAfterTheSum() const { return false; }
    // "( a ) ? ( b )": which side is bigger, smaller or are they the same; "( a ) \u2276 ( b )"
    // (written for speech only, where the sides are never equal): is the left one bigger
    // or smaller; "( a ) = ( b )": are they the same.
    virtual Words comparison(const Words& left, const Words& right, Asks asks) const;
    // Joins a clip to the one after it where the language says the two as one: German
    // "ist gleich" takes the dative ("dem Apfel"), Portuguese "a" joins the article ("à
    // maçã"). The words of a whole utterance, changed in place.
    virtual void joinClips(Words&) const {}
    // Whether a clip is a fruit's name with its article ("apple": "der Apfel", "a maçã").
    static bool isFruitClip(const std::string& clip);

private:
    Words sayTokens(const std::vector<SpeechToken>& tokens, size_t from, size_t to) const;
    std::string code_;
};

// The rules of the language the game speaks, English until g_setSpeechLanguage, which also
// brings that language's voice in where it is not yet there (VoiceFetch.h).
const SpeechRules& g_speechRules();
// The rules of a language by its code; English for a code the game has no voice for.
const SpeechRules& g_speechRulesFor(const std::string& code);
void g_setSpeechLanguage(const std::string& code);
// The country of the language's variant ("GB" for British English), or "": it chooses the
// money the voice names where a language has more than one.
void g_setSpeechCountry(const std::string& country);
const std::string& g_speechCountry();
// Every language the game speaks, English first.
const std::vector<std::string>& g_spokenLanguages();

// Whether a piece of text says anything: it has a letter of any script (punctuation, digits
// and spaces alone are no clip). The voice tool makes a story piece's clip by the same test.
bool g_hasLetters(const std::string& text);
