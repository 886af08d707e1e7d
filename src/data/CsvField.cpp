#include "data/CsvField.h"

#include <algorithm>
#include <cctype>

namespace {

bool isDigits(const std::string& text, size_t from, size_t to) {
    return from < to && std::all_of(text.begin() + from, text.begin() + to, [](unsigned char c) { return std::isdigit(c); });
}

// "-12", "7", "-2.5": digits, an optional minus before them and an optional decimal part.
bool isPlainNumber(const std::string& text) {
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    size_t point = text.find('.');
    if (point == std::string::npos) return isDigits(text, start, text.size());
    return isDigits(text, start, point) && isDigits(text, point + 1, text.size());
}

bool startsLikeAFormula(const std::string& text) {
    return !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos;
}

}  // namespace

std::string csvField(const std::string& text) {
    const bool formula = startsLikeAFormula(text) && !isPlainNumber(text);
    if (!formula && text.find_first_of(",;\"\n\r") == std::string::npos) return text;
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}
