#include "speech/SpeechRules.h"

#include <algorithm>

#include <cctype>

#include "base/Log.h"
#include "speech/ChineseRules.h"
#include "speech/EnglishRules.h"
#include "speech/FrenchRules.h"
#include "speech/GermanRules.h"
#include "speech/PortugueseRules.h"
#include "speech/SpanishRules.h"
#include "speech/VoiceFetch.h"

using Words = SpeechRules::Words;

// A number, a sign, or a word in letters (lower case when it is ASCII).
struct SpeechToken {
    enum { Number, Sign, Letters } kind;
    std::string text;
    int value = 0;
};

namespace {
// The clip names of weekdays, the animal cycle and the fruit pictures, the same in every
// language.
const char* const kWeekdays[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
const char* const kAnimals[] = {"rat",   "ox",    "tiger",  "rabbit",  "dragon", "snake",
                                "horse", "goat", "monkey", "rooster", "dog",    "pig"};
const char* const kFruits[] = {"apple", "banana", "cherries", "grapes", "orange",
                               "pear",  "strawberry", "watermelon", "lemon", "pineapple"};

// Signs beyond ASCII, with the ASCII sign they stand for; the full-width forms are
// those of Chinese text. "¿" and "¡" open a Spanish question and say nothing; the
// no-break spaces (French writes one before "?") are spaces.
const std::pair<const char*, const char*> kWideSigns[] = {
    {"\u2212", "-"}, {"\u00d7", "*"}, {"\u00f7", "/"}, {"\u2248", "\u2248"}, {"\u2276", "\u2276"}, {"\uff1f", "?"},
    {"\uff0c", ","}, {"\uff1d", "="}, {"\uff0b", "+"}, {"\u00bf", ""},      {"\u00a1", ""},
    {"\u00a0", ""},  {"\u202f", ""},  {"\u2009", ""}};

void append(Words& to, const Words& more) { to.insert(to.end(), more.begin(), more.end()); }

std::vector<SpeechToken> tokenize(const std::string& s) {
    std::vector<SpeechToken> out;
    bool joinLetters = false;  // the last token is letters with nothing between
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        if (std::isdigit(c)) {
            size_t j = i;
            long v = 0;
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && v < 100000000) v = v * 10 + (s[j++] - '0');
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            out.push_back({SpeechToken::Number, s.substr(i, j - i), int(v)});
            i = j;
            joinLetters = false;
            continue;
        }
        size_t j = i + 1;
        while (c >= 0x80 && j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        std::string piece = s.substr(i, j - i);
        i = j;
        bool letter = std::isalpha(c) != 0;
        if (c >= 0x80) {
            letter = true;
            for (auto [wide, sign] : kWideSigns)
                if (piece == wide) {
                    piece = sign;
                    letter = false;
                }
        }
        if (letter) {
            if (c < 0x80) piece[0] = char(std::tolower(c));
            if (joinLetters) out.back().text += piece;
            else out.push_back({SpeechToken::Letters, piece});
            joinLetters = true;
        } else {
            joinLetters = false;
            if (!piece.empty() && !std::isspace(static_cast<unsigned char>(piece[0])))
                out.push_back({SpeechToken::Sign, piece});
        }
    }
    return out;
}

bool isSign(const SpeechToken& t, const char* sign) { return t.kind == SpeechToken::Sign && t.text == sign; }

bool isOperator(const SpeechToken& t) {
    return t.kind == SpeechToken::Sign && (t.text == "+" || t.text == "-" || t.text == "*" || t.text == "/");
}

// "( a + b ) ? ( c + d )", "( a + b ) \u2276 ( c + d )" or "( a + b ) = ( c + d )": the index
// of the sign between the two bracketed sides, or 0 when the expression has no such shape.
size_t bracketComparison(const std::vector<SpeechToken>& t) {
    if (t.size() < 7 || !isSign(t.front(), "(") || !isSign(t.back(), ")")) return 0;
    for (size_t i = 1; i + 2 < t.size(); ++i)
        if (isSign(t[i], ")") && isSign(t[i + 2], "(") &&
            (isSign(t[i + 1], "?") || isSign(t[i + 1], "\u2276") || isSign(t[i + 1], "=")))
            return i + 1;
    return 0;
}

SpeechRules::Asks comparisonAsks(const SpeechToken& sign) {
    if (isSign(sign, "=")) return SpeechRules::Asks::Same;
    return isSign(sign, "\u2276") ? SpeechRules::Asks::BiggerOrSmaller : SpeechRules::Asks::BiggerSmallerOrSame;
}
}  // namespace

Words SpeechRules::numberWords(int n, NumberForm form) const {
    if (n >= 0 && n <= 999999) return wholeNumber(n, form);
    Words out;
    if (n < 0) out.push_back("minus");
    for (char d : std::to_string(n < 0 ? -static_cast<long>(n) : n)) append(out, wholeNumber(d - '0', NumberForm::Alone));
    return out;
}

Words SpeechRules::countWords(int n, char gender, bool object) const {
    NumberForm form = g_numberFormOfGender(gender ? std::string(1, gender) : std::string());
    if (object && form == NumberForm::Masculine) form = NumberForm::MasculineAccusative;  // "einen Apfel"
    return numberWords(n, form);
}

Words SpeechRules::lengthWords(int centimetres) const {
    Words out = numberWords(centimetres);
    out.push_back("centimetres");
    return out;
}

// "one euro" is one clip (its number agrees with the unit and with what a price is said
// after, "you pay" or "it costs": "un euro", "einen Euro", "um real"); "forty cents",
// "two euros", "two euros fifty".
Words SpeechRules::moneyWords(int hundredths) const {
    if (hundredths == 100) return {moneyClip("money_one_unit")};
    if (hundredths < 100) {
        Words out = numberWords(hundredths);
        out.push_back(moneyClip("money_cents"));
        return out;
    }
    Words out = numberWords(hundredths / 100);
    out.push_back(moneyClip("money_units"));
    if (hundredths % 100) append(out, numberWords(hundredths % 100));
    return out;
}

Words SpeechRules::comparison(const Words& left, const Words& right, Asks asks) const {
    Words out{asks == Asks::BiggerOrSmaller ? "ask_bigger_or_smaller" : "is"};
    append(out, left);
    out.push_back(asks == Asks::Same                  ? "the_same_as"
                  : asks == Asks::BiggerOrSmaller ? "bigger_or_smaller"
                                                  : "bigger_smaller_or_same");
    append(out, right);
    return out;
}

// The tokens said one by one: numbers in pieces, signs as words, brackets silent.
Words SpeechRules::sayTokens(const std::vector<SpeechToken>& tokens, size_t from, size_t to) const {
    Words out;
    for (size_t i = from; i < to; ++i) {
        const SpeechToken& t = tokens[i];
        if (t.kind == SpeechToken::Number) {
            append(out, numberWords(t.value));
        } else if (t.kind == SpeechToken::Letters) {
            // The longest run of words (one token each) that the board's dictionary writes.
            size_t used = 0;
            std::string clip;
            std::string run;
            for (size_t k = i; k < to && tokens[k].kind == SpeechToken::Letters; ++k) {
                run += (k > i ? " " : "") + tokens[k].text;
                for (const auto& [shown, name] : shownWords())
                    if (run == shown) used = k - i + 1, clip = name;
            }
            if (used == 0) {
                eng::logWarning("speech: no " + code_ + " clip for the word '" + t.text + "'");
                continue;
            }
            out.push_back(clip);
            i += used - 1;
        } else if (t.text == "+") {
            out.push_back("plus");
        } else if (t.text == "-") {
            out.push_back("minus");
        } else if (t.text == "*") {
            out.push_back("times");
        } else if (t.text == "/") {
            out.push_back("divided_by");
        } else if (t.text == "=") {
            out.push_back("equals");
        } else if (t.text == "\u2248") {
            out.push_back("is_about");
        } else if (t.text == "?") {
            // "?, 80, 20, 5": a number missing from a list is "something"; in a sum it is asked
            // after ("seven plus what equals ten"); "which one?" asks already.
            bool inList = (i > from && isSign(tokens[i - 1], ",")) || (i + 1 < to && isSign(tokens[i + 1], ","));
            if (inList) out.push_back("something");
            else if (out.empty() || out.back() != "which_one") out.push_back("what");
        } else if (t.text == ",") {
            if (!out.empty() && out.back() != kSpeechPause) out.push_back(kSpeechPause);
        }
    }
    while (!out.empty() && out.back() == kSpeechPause) out.pop_back();
    return out;
}

Words SpeechRules::expressionWords(const std::string& shown) const {
    std::vector<SpeechToken> t = tokenize(shown);
    if (size_t sign = bracketComparison(t))
        return comparison(sayTokens(t, 1, sign - 1), sayTokens(t, sign + 2, t.size() - 1), comparisonAsks(t[sign]));
    Words out;
    size_t n = t.size();
    if (n >= 2 && isSign(t[n - 1], "?") && isSign(t[n - 2], "=")) {
        if (!asksAfterTheSum()) out.push_back("what_is");
        append(out, sayTokens(t, 0, n - 2));
        if (asksAfterTheSum()) out.push_back("what_is");
        return out;
    }
    bool asks = false;
    bool hasOperator = false;
    bool hasNumber = false;
    for (const SpeechToken& tok : t) {
        asks = asks || isSign(tok, "?") || isSign(tok, "=");
        hasOperator = hasOperator || isOperator(tok);
        hasNumber = hasNumber || tok.kind == SpeechToken::Number;
    }
    append(out, sayTokens(t, 0, n));
    // "3 + 4 × 2": what is it? (A lone sign between two pictures asks nothing.)
    if (!asks && hasOperator && hasNumber) {
        if (asksAfterTheSum()) out.push_back("what_is");
        else out.insert(out.begin(), "what_is");
    }
    return out;
}

namespace {
// Whether a piece ends (or starts) a number as the rules say it.
bool isNumberItem(const SpeechItem& item) {
    return item.kind == SpeechItem::Kind::Number || item.kind == SpeechItem::Kind::Length ||
           item.kind == SpeechItem::Kind::Money ||
           item.kind == SpeechItem::Kind::ClockTime || item.kind == SpeechItem::Kind::Missing ||
           item.kind == SpeechItem::Kind::Year;
}
}  // namespace

Words SpeechRules::words(const Utterance& utterance) const {
    Words out;
    using Kind = SpeechItem::Kind;
    auto nameIn = [this](const char* const* names, int count, int index) -> std::string {
        if (index < 0 || index >= count) {
            eng::logWarning("speech: no " + code_ + " name for index " + std::to_string(index));
            return "";
        }
        return names[index];
    };
    const std::vector<SpeechItem>& items = utterance.items;
    for (size_t i = 0; i < items.size(); ++i) {
        const SpeechItem& item = items[i];
        // Two numbers side by side ("eighty, twenty-five"), or joined by "and" ("one hundred,
        // and seventeen"), are kept apart by a pause, so they are never heard as one.
        if (i > 0 && isNumberItem(item) && isNumberItem(items[i - 1])) out.push_back(kSpeechPause);
        if (i > 0 && i + 1 < items.size() && item.kind == Kind::Word && item.text == "and" &&
            isNumberItem(items[i - 1]) && isNumberItem(items[i + 1]))
            out.push_back(kSpeechPause);
        std::string single;
        switch (item.kind) {
            case Kind::Phrase:
            case Kind::Word: single = item.text; break;
            case Kind::Expression: append(out, expressionWords(item.text)); break;
            case Kind::Number:
                append(out, item.counted ? countWords(item.value, item.gender, item.object)
                                         : numberWords(item.value, item.form));
                break;
            case Kind::Year: append(out, yearWords(item.value)); break;
            case Kind::Length: append(out, lengthWords(item.value)); break;
            case Kind::Money: append(out, moneyWords(item.value)); break;
            // As a clock face shows it, 1 to 12: never "zero o'clock" or "thirteen o'clock".
            case Kind::ClockTime: append(out, clockWords((item.value % 12 + 11) % 12 + 1, item.minutes)); break;
            case Kind::Weekday: single = nameIn(kWeekdays, 7, item.value - 1); break;
            case Kind::Animal: single = nameIn(kAnimals, 12, item.value - 1); break;
            case Kind::Fruit:
                single = nameIn(kFruits, 10, item.value);
                if (item.object && !asksAfterTheSum()) out.push_back("what_is_worth");
                if (item.object && asksAfterTheSum()) out.push_back(single), single = "what_is_worth";
                break;
            case Kind::Pause: single = kSpeechPause; break;
            case Kind::Missing: single = "something"; break;
        }
        if (!single.empty()) out.push_back(single);
    }
    // One pause at a time, none at either end.
    Words spaced;
    for (const std::string& w : out)
        if (w != kSpeechPause || (!spaced.empty() && spaced.back() != kSpeechPause)) spaced.push_back(w);
    while (!spaced.empty() && spaced.back() == kSpeechPause) spaced.pop_back();
    joinClips(spaced);
    return spaced;
}

bool SpeechRules::isFruitClip(const std::string& clip) {
    return std::find(std::begin(kFruits), std::end(kFruits), clip) != std::end(kFruits);
}

Words SpeechRules::clips(const Utterance& utterance) const {
    Words files;
    for (const std::string& w : words(utterance)) files.push_back(w == kSpeechPause ? std::string() : clipFile(w));
    return files;
}

namespace {
const SpeechRules* g_current = nullptr;
std::string g_country;
}  // namespace

void g_setSpeechCountry(const std::string& country) { g_country = country; }

const std::string& g_speechCountry() { return g_country; }

const std::vector<std::string>& g_spokenLanguages() {
    static const std::vector<std::string> codes = {"en", "es", "fr", "de", "pt", "zh"};
    return codes;
}

const SpeechRules& g_speechRulesFor(const std::string& code) {
    static const EnglishRules english;
    static const SpanishRules spanish;
    static const FrenchRules french;
    static const GermanRules german;
    static const PortugueseRules portuguese;
    static const ChineseRules chinese;
    for (const SpeechRules* rules : std::initializer_list<const SpeechRules*>{&spanish, &french, &german, &portuguese, &chinese})
        if (rules->code() == code) return *rules;
    return english;
}

const SpeechRules& g_speechRules() { return g_current ? *g_current : g_speechRulesFor("en"); }

void g_setSpeechLanguage(const std::string& code) {
    g_current = &g_speechRulesFor(code);
    g_fetchVoice(g_current->code());
}

bool g_hasLetters(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        if (c < 0x80) {
            if (std::isalpha(c)) return true;
            ++i;
            continue;
        }
        // One UTF-8 sequence: its code point, then whether it is outside the signs and
        // punctuation blocks (Latin-1's signs, general and CJK punctuation, full-width signs).
        int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        unsigned long point = c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) point = point << 6 | (text[i + k] & 0x3F);
        i += length;
        if (point >= 0xC0 && point != 0xD7 && point != 0xF7 && !(point >= 0x2000 && point <= 0x206F) &&
            !(point >= 0x3000 && point <= 0x303F) && !(point >= 0xFF00 && point <= 0xFF20))
            return true;
    }
    return false;
}
