#include "speech/GermanRules.h"

using Words = SpeechRules::Words;

namespace {
// Up to a hundred each number is one clip ("einundzwanzig", "einhundert"). A one at the
// end agrees with the noun: "ein Apfel", "eine Birne", "einen Apfel"; alone it is "eins".
Words belowHundred(int n, NumberForm form) {
    if (n != 1) return {std::to_string(n)};
    switch (form) {
        case NumberForm::Alone: return {"1"};
        case NumberForm::Feminine: return {"1_f"};
        case NumberForm::MasculineAccusative: return {"1_acc"};
        case NumberForm::Masculine:
        case NumberForm::Neuter: break;
    }
    return {"1_m"};
}

// "zweihundert" "vierunddreißig": the hundreds whole, then the rest.
Words belowThousand(int n, NumberForm form) {
    if (n <= 100) return belowHundred(n, form);
    Words out{std::to_string(n / 100 * 100)};
    if (n % 100) {
        Words rest = belowHundred(n % 100, form);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}
}  // namespace

// "eintausend" and "zweitausend" to "neuntausend" are whole clips; above, the thousands
// before "tausend" say their one as "ein" ("hunderteintausend").
Words GermanRules::wholeNumber(int n, NumberForm form) const {
    if (n < 1000) return belowThousand(n, form);
    Words out;
    if (n < 10000) {
        out.push_back(std::to_string(n / 1000 * 1000));
    } else {
        out = belowThousand(n / 1000, NumberForm::Masculine);
        out.push_back("tausend");
    }
    if (n % 1000) {
        Words rest = belowThousand(n % 1000, form);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

// "drei Uhr", "drei Uhr zwanzig", and half past three "halb vier" (the half of the hour
// that is coming; half past twelve "halb eins").
Words GermanRules::clockWords(int hours, int minutes) const {
    if (minutes == 30) {
        Words out{"half_hour"};
        Words coming = numberWords(hours % 12 + 1);
        out.insert(out.end(), coming.begin(), coming.end());
        return out;
    }
    Words out = numberWords(hours, NumberForm::Masculine);  // "ein Uhr", "einundzwanzig Uhr"
    out.push_back("uhr");
    if (minutes) {
        Words more = numberWords(minutes);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// A lone "eins" before a noun is its article: "ein Apfel", "einen Apfel" (as an object),
// "eine Birne", "ein Stück".

const std::vector<std::pair<std::string, std::string>>& GermanRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {{"rest", "remainder"},
                                                                           {"welche", "which_one"}};
    return words;
}

// "ist gleich" takes the dative: "... ist gleich dem Apfel plus eins", "der Orange".
void GermanRules::joinClips(Words& words) const {
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == "equals" && isFruitClip(words[i + 1])) words[i + 1] += "_dat";
}
