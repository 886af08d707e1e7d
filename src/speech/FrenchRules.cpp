#include "speech/FrenchRules.h"

using Words = SpeechRules::Words;

namespace {
// Up to a hundred each number is one clip. Before a feminine noun "un" is "une": "une
// poire", "vingt et une poires", "quatre-vingt-une" (never "soixante et onze" nor
// "quatre-vingt-onze"). Inside a bigger number "quatre-vingts" loses its s
// ("quatre-vingt mille").
Words belowHundred(int n, NumberForm form, bool inner) {
    if (n == 80 && inner) return {"80_in"};
    const bool feminineOne = n % 10 == 1 && n != 11 && n != 71 && n != 91;
    return {std::to_string(n) + (form == NumberForm::Feminine && feminineOne ? "_f" : "")};
}

// Below a thousand: "cent", "deux cents", but "deux cent un" and "deux cent mille".
Words belowThousand(int n, NumberForm form, bool inner) {
    if (n <= 100) return belowHundred(n, form, inner);
    const int hundreds = n / 100, rest = n % 100;
    Words out{std::to_string(hundreds * 100) + (hundreds > 1 && (rest || inner) ? "_in" : "")};
    if (rest) {
        Words more = belowHundred(rest, form, inner);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}
}  // namespace

// "mille", "deux mille", "vingt et un mille" (the thousands never agree with the noun).
Words FrenchRules::wholeNumber(int n, NumberForm form) const {
    if (n < 1000) return belowThousand(n, form, false);
    Words out = n < 2000 ? Words{} : belowThousand(n / 1000, NumberForm::Alone, true);
    out.push_back("mille");
    if (n % 1000) {
        Words rest = belowThousand(n % 1000, form, false);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

// Hours and minutes are feminine: "une heure", "vingt et une heures".
Words FrenchRules::clockWords(int hours, int minutes) const {
    Words out = numberWords(hours, NumberForm::Feminine);
    out.push_back(hours <= 1 ? "heure" : "heures");
    if (minutes == 30) {
        out.push_back("half_hour");  // "trois heures et demie"
    } else if (minutes) {
        Words more = numberWords(minutes, NumberForm::Feminine);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// "une pomme", "vingt et une fraises".

const std::vector<std::pair<std::string, std::string>>& FrenchRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {{"reste", "remainder"},
                                                                           {"lequel", "which_one"}};
    return words;
}
