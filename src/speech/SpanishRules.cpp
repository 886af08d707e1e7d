#include "speech/SpanishRules.h"

using Words = SpeechRules::Words;

namespace {
// Up to a hundred each number is one clip. A final one agrees with the noun: "un plátano",
// "veintiún plátanos", "treinta y una manzanas".
Words belowHundred(int n, NumberForm form) {
    const bool endsInOne = n % 10 == 1 && n != 11;
    if (!endsInOne || form == NumberForm::Alone) return {std::to_string(n)};
    return {std::to_string(n) + (form == NumberForm::Feminine ? "_f" : "_m")};
}

// "cien", "ciento cinco", "doscientos" ("doscientas" before a feminine noun).
Words belowThousand(int n, NumberForm form) {
    if (n <= 100) return belowHundred(n, form);
    const int hundreds = n / 100;
    Words out{hundreds == 1                    ? "ciento"
              : form == NumberForm::Feminine ? std::to_string(hundreds * 100) + "_f"
                                               : std::to_string(hundreds * 100)};
    if (n % 100) {
        Words rest = belowHundred(n % 100, form);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}
}  // namespace

// "mil", "dos mil", "veintiún mil", "doscientos mil": the thousands are said masculine.
Words SpanishRules::wholeNumber(int n, NumberForm form) const {
    if (n < 1000) return belowThousand(n, form);
    Words out = n < 2000 ? Words{} : belowThousand(n / 1000, NumberForm::Masculine);
    out.push_back("mil");
    if (n % 1000) {
        Words rest = belowThousand(n % 1000, form);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

// "las diecisiete en punto", "la una y cincuenta": the hour with its article, feminine.
Words SpanishRules::clockWords(int hours, int minutes) const {
    Words out{hours == 1 ? "la" : "las"};
    Words hour = numberWords(hours, NumberForm::Feminine);
    out.insert(out.end(), hour.begin(), hour.end());
    if (minutes == 0) {
        out.push_back("o_clock");
    } else if (minutes == 30) {
        out.push_back("half_hour");  // "las tres y media"
    } else {
        out.push_back("and");
        Words more = numberWords(minutes);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Before a noun the final one agrees: "un plátano", "veintiún plátanos", "una manzana",
// "veintiuna manzanas".

const std::vector<std::pair<std::string, std::string>>& SpanishRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {
        {"resto", "remainder"}, {"cuál es", "which_one"}, {"cuál", "which_one"}};
    return words;
}
