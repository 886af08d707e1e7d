#include "speech/PortugueseRules.h"

namespace {
const char* const kUnits[] = {"zero",     "um",     "dois",      "tres",      "quatro",  "cinco",   "seis",
                              "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                              "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kTens[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kHundreds[] = {"",           "cento",      "duzentos",   "trezentos", "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

using Words = SpeechRules::Words;

// Below a thousand, "e" between every two pieces: "cento e vinte e um".
Words belowThousand(int n) {
    if (n == 100) return {"cem"};
    Words out;
    if (n >= 100) {
        out.push_back(kHundreds[n / 100]);
        n %= 100;
        if (n == 0) return out;
        out.push_back("and");
    }
    if (n < 20) {
        out.push_back(kUnits[n]);
    } else {
        out.push_back(kTens[n / 10]);
        if (n % 10) out.insert(out.end(), {"and", kUnits[n % 10]});
    }
    return out;
}

// Hours are feminine: "uma hora", "duas horas", "vinte e duas horas".
Words feminine(Words words) {
    if (!words.empty() && words.back() == "um") words.back() = "uma";
    if (!words.empty() && words.back() == "dois") words.back() = "duas";
    return words;
}
}  // namespace

// After "mil" the "e" comes only before a number below a hundred or a round hundred
// ("dois mil e quinze", "mil e cem", but "mil duzentos e trinta").
Words PortugueseRules::wholeNumber(int n) const {
    if (n < 1000) return belowThousand(n);
    Words out = n < 2000 ? Words{} : belowThousand(n / 1000);
    out.push_back("mil");
    const int rest = n % 1000;
    if (rest) {
        if (rest < 100 || rest % 100 == 0) out.push_back("and");
        Words more = belowThousand(rest);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

Words PortugueseRules::clockWords(int hours, int minutes) const {
    Words out = feminine(numberWords(hours));
    if (minutes == 0) {
        out.push_back(hours == 1 ? "hora" : "horas");
    } else {
        out.push_back("and");
        Words more = numberWords(minutes);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// "uma maçã", "duas laranjas", "vinte e duas peras".
Words PortugueseRules::countWords(int n, char gender, bool) const {
    return gender == 'f' ? feminine(numberWords(n)) : numberWords(n);
}

const std::vector<std::pair<std::string, std::string>>& PortugueseRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {
        {"resto", "remainder"}, {"qual é", "which_one"}, {"qual", "which_one"}};
    return words;
}
