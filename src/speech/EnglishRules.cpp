#include "speech/EnglishRules.h"

using Words = SpeechRules::Words;

namespace {
// Below a thousand: a whole clip up to a hundred, "two hundred" and "and" above it.
Words belowThousand(int n) {
    if (n <= 100) return {std::to_string(n)};
    Words out{std::to_string(n / 100 * 100)};
    if (n % 100) out.insert(out.end(), {"and", std::to_string(n % 100)});
    return out;
}
}  // namespace

// "one hundred and five", "two thousand and fifteen", "twelve thousand three hundred and
// forty-five", with the "and" a teacher reads a number out with.
Words EnglishRules::wholeNumber(int n, NumberForm) const {
    if (n < 1000) return belowThousand(n);
    Words out = belowThousand(n / 1000);
    out.push_back("thousand");
    const int rest = n % 1000;
    if (rest == 0) return out;
    if (rest < 100) out.push_back("and");
    Words more = belowThousand(rest);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

// "nineteen ninety-nine", "twenty twenty", "ten sixty-six", "nineteen oh-five",
// "nineteen hundred"; but "two thousand", "two thousand eight".
Words EnglishRules::yearWords(int year) const {
    if (year < 1000 || year > 9999) return numberWords(year);
    const int century = year / 100, rest = year % 100;
    if (century % 10 == 0 && rest < 10) {
        Words out{std::to_string(year / 1000), "thousand"};
        if (rest) out.push_back(std::to_string(rest));
        return out;
    }
    Words out{std::to_string(century)};
    if (rest == 0) out.push_back("hundred");
    else if (rest < 10) out.insert(out.end(), {"oh", std::to_string(rest)});
    else out.push_back(std::to_string(rest));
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
