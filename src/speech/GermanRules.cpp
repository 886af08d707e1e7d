#include "speech/GermanRules.h"

namespace {
const char* const kUnits[] = {"null",      "eins",      "zwei",      "drei",     "vier",      "fuenf",    "sechs",
                              "sieben",    "acht",      "neun",      "zehn",     "elf",       "zwoelf",   "dreizehn",
                              "vierzehn",  "fuenfzehn", "sechzehn",  "siebzehn", "achtzehn",  "neunzehn"};
const char* const kTens[] = {"", "", "zwanzig", "dreissig", "vierzig", "fuenfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
// The unit said before its ten: "einund" "zwanzig".
const char* const kUnitAnd[] = {"",        "einund",  "zweiund",  "dreiund", "vierund",
                                "fuenfund", "sechsund", "siebenund", "achtund", "neunund"};

using Words = SpeechRules::Words;

Words belowHundred(int n) {
    if (n < 20) return {kUnits[n]};
    if (n % 10 == 0) return {kTens[n / 10]};
    return {kUnitAnd[n % 10], kTens[n / 10]};
}

// "hundert", "zweihundert", "hundertfünf".
Words belowThousand(int n) {
    if (n < 100) return belowHundred(n);
    Words out;
    if (n >= 200) out.push_back(kUnits[n / 100]);
    out.push_back("hundert");
    if (n % 100) {
        Words rest = belowHundred(n % 100);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}
}  // namespace

Words GermanRules::wholeNumber(int n) const {
    if (n < 1000) return belowThousand(n);
    Words out;
    if (n >= 2000) {
        out = belowThousand(n / 1000);
        if (out.back() == "eins") out.back() = "ein";  // "hunderteintausend"
    }
    out.push_back("tausend");
    if (n % 1000) {
        Words rest = belowThousand(n % 1000);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

Words GermanRules::clockWords(int hours, int minutes) const {
    Words out = numberWords(hours);
    if (out.back() == "eins") out.back() = "ein";  // "ein Uhr", "einundzwanzig Uhr"
    out.push_back("uhr");
    if (minutes) {
        Words more = numberWords(minutes);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// A lone "eins" before a noun is its article: "ein Apfel", "einen Apfel" (as an object),
// "eine Birne", "ein Stück".
Words GermanRules::countWords(int n, char gender, bool object) const {
    Words out = numberWords(n);
    if (out.back() != "eins" || !gender) return out;
    out.back() = gender == 'f' ? "eine" : gender == 'm' && object ? "einen" : "ein";
    return out;
}

const std::vector<std::pair<std::string, std::string>>& GermanRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {{"rest", "remainder"},
                                                                           {"welche", "which_one"}};
    return words;
}
