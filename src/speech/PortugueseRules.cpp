#include "speech/PortugueseRules.h"

using Words = SpeechRules::Words;

namespace {
// Up to a hundred each number is one clip. Before a feminine noun one and two agree:
// "uma laranja", "duas laranjas", "vinte e duas laranjas" (not "onze", "doze").
Words belowHundred(int n, NumberForm form) {
    const bool agrees = (n % 10 == 1 || n % 10 == 2) && n != 11 && n != 12;
    return {std::to_string(n) + (form == NumberForm::Feminine && agrees ? "_f" : "")};
}

// Below a thousand, "e" between every two pieces: "cento e vinte e um"; "duzentas" before
// a feminine noun.
Words belowThousand(int n, NumberForm form) {
    if (n <= 100) return belowHundred(n, form);
    const int hundreds = n / 100;
    Words out{hundreds == 1                    ? "cento"
              : form == NumberForm::Feminine ? std::to_string(hundreds * 100) + "_f"
                                               : std::to_string(hundreds * 100)};
    if (n % 100) {
        out.push_back("and");
        Words rest = belowHundred(n % 100, form);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}
}  // namespace

// After "mil" the "e" comes only before a number below a hundred or a round hundred
// ("dois mil e quinze", "mil e cem", but "mil duzentos e trinta"); the thousands agree
// too ("duas mil laranjas").
Words PortugueseRules::wholeNumber(int n, NumberForm form) const {
    if (n < 1000) return belowThousand(n, form);
    Words out = n < 2000 ? Words{} : belowThousand(n / 1000, form);
    out.push_back("mil");
    const int rest = n % 1000;
    if (rest) {
        if (rest < 100 || rest % 100 == 0) out.push_back("and");
        Words more = belowThousand(rest, form);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Hours are feminine: "uma hora", "duas horas", "uma e cinquenta".
Words PortugueseRules::clockWords(int hours, int minutes) const {
    Words out = numberWords(hours, NumberForm::Feminine);
    if (minutes == 0) {
        out.push_back(hours == 1 ? "hora" : "horas");
    } else if (minutes == 30) {
        out.push_back("half_hour");  // "três e meia"
    } else {
        out.push_back("and");
        Words more = numberWords(minutes);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// "uma maçã", "duas laranjas", "vinte e duas peras".

const std::vector<std::pair<std::string, std::string>>& PortugueseRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {
        {"resto", "remainder"}, {"qual é", "which_one"}, {"qual", "which_one"}};
    return words;
}

// "é igual a" joins the article of a fruit after it: "é igual à maçã", "ao abacaxi".
void PortugueseRules::joinClips(Words& words) const {
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == "equals" && isFruitClip(words[i + 1])) {
            words[i] = "equals_joined";  // "é igual"
            words[i + 1] += "_to";       // "à maçã", "ao abacaxi", "às uvas"
        }
}
