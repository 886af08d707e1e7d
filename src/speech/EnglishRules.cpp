#include "speech/EnglishRules.h"

namespace {
const char* const kUnits[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                              "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                              "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
}  // namespace

SpeechRules::Words EnglishRules::wholeNumber(int n) const {
    if (n < 20) return {kUnits[n]};
    if (n < 100) {
        Words out{kTens[n / 10]};
        if (n % 10) out.push_back(kUnits[n % 10]);
        return out;
    }
    int big = n < 1000 ? 100 : 1000;
    Words out = wholeNumber(n / big);
    out.push_back(big == 100 ? "hundred" : "thousand");
    int rest = n % big;
    if (rest == 0) return out;
    if (rest < 100) out.push_back("and");  // "two thousand and fifteen", "one hundred and five"
    Words more = wholeNumber(rest);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

// As a teacher says it: "five o'clock", "half past five", "five fifty", "five oh five".
SpeechRules::Words EnglishRules::clockWords(int hours, int minutes) const {
    if (minutes == 30) {
        Words out{"half_hour"};
        Words hour = numberWords(hours);
        out.insert(out.end(), hour.begin(), hour.end());
        return out;
    }
    Words out = numberWords(hours);
    if (minutes > 0 && minutes < 10) out.push_back("oh");
    Words more = minutes == 0 ? Words{"o_clock"} : numberWords(minutes);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

std::string EnglishRules::moneyClip(const std::string& name) const {
    return g_speechCountry() == "GB" ? name + "_gb" : name;
}

const std::vector<std::pair<std::string, std::string>>& EnglishRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {{"remainder", "remainder"},
                                                                           {"which one", "which_one"}};
    return words;
}
