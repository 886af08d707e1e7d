#include "speech/FrenchRules.h"

namespace {
const char* const kUnits[] = {"zero",     "un",     "deux",   "trois",    "quatre",   "cinq",    "six",
                              "sept",     "huit",   "neuf",   "dix",      "onze",     "douze",   "treize",
                              "quatorze", "quinze", "seize",  "dix_sept", "dix_huit", "dix_neuf"};
const char* const kTens[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

using Words = SpeechRules::Words;

Words belowHundred(int n, bool beforeThousand) {
    if (n < 20) return {kUnits[n]};
    const int ten = n / 10, unit = n % 10;
    if (ten <= 6) {
        if (unit == 0) return {kTens[ten]};
        return {kTens[ten], unit == 1 ? "et_un" : kUnits[unit]};  // "vingt et un", "vingt-deux"
    }
    if (ten == 7) return {"soixante", unit == 1 ? "et_onze" : kUnits[10 + unit]};
    if (n == 80) return {beforeThousand ? "quatre_vingt" : "quatre_vingts"};  // "quatre-vingt mille"
    return {"quatre_vingt", kUnits[ten == 8 ? unit : 10 + unit]};
}

// Below a thousand: "cent", "deux cents", "deux cent un", and "deux cent mille".
Words belowThousand(int n, bool beforeThousand) {
    if (n < 100) return belowHundred(n, beforeThousand);
    Words out;
    const int hundreds = n / 100, rest = n % 100;
    if (hundreds > 1) out.push_back(kUnits[hundreds]);
    out.push_back(hundreds > 1 && rest == 0 && !beforeThousand ? "cents" : "cent");
    if (rest) {
        Words more = belowHundred(rest, beforeThousand);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Hours and minutes are feminine: "une heure", "vingt et une heures".
Words feminine(Words words) {
    if (!words.empty() && words.back() == "un") words.back() = "une";
    if (!words.empty() && words.back() == "et_un") words.back() = "et_une";
    return words;
}
}  // namespace

Words FrenchRules::wholeNumber(int n) const {
    if (n < 1000) return belowThousand(n, false);
    Words out = n < 2000 ? Words{} : belowThousand(n / 1000, true);
    out.push_back("mille");
    if (n % 1000) {
        Words rest = belowThousand(n % 1000, false);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

Words FrenchRules::clockWords(int hours, int minutes) const {
    Words out = feminine(numberWords(hours));
    out.push_back(hours <= 1 ? "heure" : "heures");
    if (minutes) {
        Words more = feminine(numberWords(minutes));
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// "une pomme", "vingt et une fraises".
Words FrenchRules::countWords(int n, char gender, bool) const {
    return gender == 'f' ? feminine(numberWords(n)) : numberWords(n);
}

const std::vector<std::pair<std::string, std::string>>& FrenchRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {{"reste", "remainder"},
                                                                           {"lequel", "which_one"}};
    return words;
}
