#include "speech/SpanishRules.h"

namespace {
// Up to twenty-nine each number is one word.
const char* const kUnits[] = {"cero",       "uno",        "dos",          "tres",       "cuatro",      "cinco",
                              "seis",       "siete",      "ocho",         "nueve",      "diez",        "once",
                              "doce",       "trece",      "catorce",      "quince",     "dieciseis",   "diecisiete",
                              "dieciocho",  "diecinueve", "veinte",       "veintiuno",  "veintidos",   "veintitres",
                              "veinticuatro", "veinticinco", "veintiseis", "veintisiete", "veintiocho", "veintinueve"};
const char* const kTens[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
const char* const kHundreds[] = {"",           "ciento",     "doscientos",  "trescientos", "cuatrocientos",
                                 "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};

using Words = SpeechRules::Words;

// Below a thousand; before "mil" a final one is "un" ("veintiún mil", "ciento un mil").
Words belowThousand(int n, bool beforeThousand) {
    Words out;
    if (n >= 100) {
        if (n == 100) return {"cien"};
        out.push_back(kHundreds[n / 100]);
        n %= 100;
        if (n == 0) return out;
    }
    if (n < 30) {
        out.push_back(kUnits[n]);
    } else {
        out.push_back(kTens[n / 10]);
        if (n % 10) out.insert(out.end(), {"and", kUnits[n % 10]});
    }
    if (beforeThousand && out.back() == "uno") out.back() = "un";
    if (beforeThousand && out.back() == "veintiuno") out.back() = "veintiun";
    return out;
}
}  // namespace

Words SpanishRules::wholeNumber(int n) const {
    if (n < 1000) return belowThousand(n, false);
    Words out = n < 2000 ? Words{} : belowThousand(n / 1000, true);
    out.push_back("mil");
    if (n % 1000) {
        Words rest = belowThousand(n % 1000, false);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

// "las diecisiete en punto", "la una y cincuenta": the hour with its article, feminine.
Words SpanishRules::clockWords(int hours, int minutes) const {
    Words out{hours == 1 ? "la" : "las"};
    Words hour = numberWords(hours);
    if (hour.back() == "uno") hour.back() = "una";
    if (hour.back() == "veintiuno") hour.back() = "veintiuna";
    out.insert(out.end(), hour.begin(), hour.end());
    if (minutes == 0) {
        out.push_back("o_clock");
    } else {
        out.push_back("and");
        Words more = numberWords(minutes);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Before a noun the final one agrees: "un plátano", "veintiún plátanos", "una manzana",
// "veintiuna manzanas".
Words SpanishRules::countWords(int n, char gender, bool) const {
    Words out = numberWords(n);
    if (gender != 'm' && gender != 'f') return out;
    const bool female = gender == 'f';
    if (out.back() == "uno") out.back() = female ? "una" : "un";
    if (out.back() == "veintiuno") out.back() = female ? "veintiuna" : "veintiun";
    return out;
}

const std::vector<std::pair<std::string, std::string>>& SpanishRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {
        {"resto", "remainder"}, {"cuál es", "which_one"}, {"cuál", "which_one"}};
    return words;
}
