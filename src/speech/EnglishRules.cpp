#include "speech/EnglishRules.h"

#include <cctype>

#include "base/Log.h"

namespace {
const char* const kUnits[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                              "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                              "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
const char* const kWeekdays[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
const char* const kAnimals[] = {"rat",   "ox",    "tiger",  "rabbit",  "dragon", "snake",
                                "horse", "goat", "monkey", "rooster", "dog",    "pig"};
const char* const kFruits[] = {"apple", "banana", "cherries", "grapes", "orange",
                               "pear",  "strawberry", "watermelon", "lemon", "pineapple"};
// Words an expression may carry in letters, with the clip that says them.
const struct {
    const char* shown;
    const char* clip;
} kExpressionWords[] = {{"remainder", "remainder"}, {"which one", "which_one"}};

using Words = std::vector<std::string>;

void append(Words& to, const Words& more) { to.insert(to.end(), more.begin(), more.end()); }

// One token of a shown expression: a number, a sign, or a word in letters.
struct Token {
    enum { Number, Sign, Letters } kind;
    std::string text;
    int value = 0;
};

std::vector<Token> tokenize(const std::string& s) {
    std::vector<Token> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        if (std::isdigit(c)) {
            size_t j = i;
            long v = 0;
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && v < 100000000) v = v * 10 + (s[j++] - '0');
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            out.push_back({Token::Number, s.substr(i, j - i), int(v)});
            i = j;
        } else if (std::isalpha(c)) {
            size_t j = i;
            while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
            std::string w = s.substr(i, j - i);
            for (char& ch : w) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            out.push_back({Token::Letters, w});
            i = j;
        } else if (c < 0x80) {
            if (!std::isspace(c)) out.push_back({Token::Sign, std::string(1, char(c))});
            ++i;
        } else {
            size_t j = i + 1;
            while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
            out.push_back({Token::Sign, s.substr(i, j - i)});
            i = j;
        }
    }
    return out;
}

bool isSign(const Token& t, const char* sign) { return t.kind == Token::Sign && t.text == sign; }

bool isOperator(const Token& t) {
    return t.kind == Token::Sign && (t.text == "+" || t.text == "-" || t.text == "\u2212" || t.text == "\u00d7" ||
                                     t.text == "\u00f7" || t.text == "*" || t.text == "/");
}

// The tokens said one by one: numbers in pieces, signs as words, brackets silent.
Words sayTokens(const std::vector<Token>& tokens, size_t from, size_t to) {
    Words out;
    for (size_t i = from; i < to; ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Number) {
            append(out, EnglishRules::numberWords(t.value));
        } else if (t.kind == Token::Letters) {
            std::string w = t.text;
            if (w == "which" && i + 1 < to && tokens[i + 1].kind == Token::Letters && tokens[i + 1].text == "one") {
                w = "which one";
                ++i;
            }
            bool known = false;
            for (const auto& e : kExpressionWords)
                if (w == e.shown) out.push_back(e.clip), known = true;
            if (!known) eng::logWarning("speech: no English clip for the word '" + w + "'");
        } else if (t.text == "+") {
            out.push_back("plus");
        } else if (t.text == "-" || t.text == "\u2212") {
            out.push_back("minus");
        } else if (t.text == "\u00d7" || t.text == "*") {
            out.push_back("times");
        } else if (t.text == "\u00f7" || t.text == "/") {
            out.push_back("divided_by");
        } else if (t.text == "=") {
            out.push_back("equals");
        } else if (t.text == "\u2248") {
            out.push_back("is_about");
        } else if (t.text == "?") {
            if (out.empty() || out.back() != "which_one") out.push_back("what");  // "which one?" asks already
        } else if (t.text == ",") {
            if (!out.empty() && out.back() != kSpeechPause) out.push_back(kSpeechPause);
        }
    }
    while (!out.empty() && out.back() == kSpeechPause) out.pop_back();
    return out;
}

// "( a + b ) ? ( c + d )" or "( a + b ) = ( c + d )": the index of the sign between the
// two bracketed sides, or 0 when the expression has no such shape.
size_t bracketComparison(const std::vector<Token>& t) {
    if (t.size() < 7 || !isSign(t.front(), "(") || !isSign(t.back(), ")")) return 0;
    for (size_t i = 1; i + 2 < t.size(); ++i)
        if (isSign(t[i], ")") && isSign(t[i + 2], "(") && (isSign(t[i + 1], "?") || isSign(t[i + 1], "=")))
            return i + 1;
    return 0;
}
}  // namespace

std::vector<std::string> EnglishRules::numberWords(int n) {
    if (n < 0 || n > 999999) {
        Words out;
        if (n < 0) out.push_back("minus");
        for (char d : std::to_string(n < 0 ? -static_cast<long>(n) : n)) out.push_back(kUnits[d - '0']);
        return out;
    }
    if (n < 20) return {kUnits[n]};
    if (n < 100) {
        Words out{kTens[n / 10]};
        if (n % 10) out.push_back(kUnits[n % 10]);
        return out;
    }
    int big = n < 1000 ? 100 : 1000;
    Words out = numberWords(n / big);
    out.push_back(big == 100 ? "hundred" : "thousand");
    int rest = n % big;
    if (rest == 0) return out;
    if (rest < 100) out.push_back("and");  // "two thousand and fifteen", "one hundred and five"
    append(out, numberWords(rest));
    return out;
}

std::vector<std::string> EnglishRules::expressionWords(const std::string& shown) {
    std::vector<Token> t = tokenize(shown);
    Words out;
    if (size_t sign = bracketComparison(t)) {
        out.push_back("is");
        append(out, sayTokens(t, 1, sign - 1));
        out.push_back(isSign(t[sign], "?") ? "bigger_smaller_or_same" : "the_same_as");
        append(out, sayTokens(t, sign + 2, t.size() - 1));
        return out;
    }
    size_t n = t.size();
    if (n >= 2 && isSign(t[n - 1], "?") && isSign(t[n - 2], "=")) {
        out.push_back("what_is");
        append(out, sayTokens(t, 0, n - 2));
        return out;
    }
    bool asks = false;
    bool hasOperator = false;
    for (const Token& tok : t) {
        asks = asks || isSign(tok, "?") || isSign(tok, "=");
        hasOperator = hasOperator || isOperator(tok);
    }
    if (!asks && hasOperator) out.push_back("what_is");  // "3 + 4 × 2": what is it?
    append(out, sayTokens(t, 0, n));
    return out;
}

std::vector<std::string> EnglishRules::words(const Utterance& utterance) const {
    Words out;
    using Kind = SpeechItem::Kind;
    auto nameIn = [](const char* const* names, int count, int index) -> std::string {
        if (index < 0 || index >= count) {
            eng::logWarning("speech: no English name for index " + std::to_string(index));
            return "";
        }
        return names[index];
    };
    for (const SpeechItem& item : utterance.items) {
        std::string single;
        switch (item.kind) {
            case Kind::Phrase:
            case Kind::Word: single = item.text; break;
            case Kind::Expression: append(out, expressionWords(item.text)); break;
            case Kind::Number: append(out, numberWords(item.value)); break;
            case Kind::Length:
                append(out, numberWords(item.value));
                single = "centimetres";
                break;
            case Kind::ClockTime:
                append(out, numberWords(item.value));
                if (item.minutes == 0) single = "o_clock";
                else append(out, numberWords(item.minutes));
                break;
            case Kind::Weekday: single = nameIn(kWeekdays, 7, item.value - 1); break;
            case Kind::Animal: single = nameIn(kAnimals, 12, item.value - 1); break;
            case Kind::Fruit: single = nameIn(kFruits, 10, item.value); break;
            case Kind::Pause: single = kSpeechPause; break;
        }
        if (!single.empty()) out.push_back(single);
    }
    return out;
}

std::string EnglishRules::clipFile(const std::string& word) const { return "voice/en/" + word + ".mp3"; }
