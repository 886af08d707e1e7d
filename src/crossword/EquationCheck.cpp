#include "crossword/EquationCheck.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "crossword/Calculate.h"
#include "crossword/EquationTokens.h"

bool isSymbolToken(const std::string& token) {
    return !token.empty() && std::strchr("+-*/=", token[0]) != nullptr;
}

bool checkEquationTokens(const std::vector<std::string>& texts) {
    const size_t n = texts.size();
    if (n < 3) return false;  // no line shorter than "a=b" can hold
    for (size_t i = 0; i < n; ++i)
        if (isSymbolToken(texts[i]) != (i % 2 == 1)) return false;

    std::string expression;
    std::string resultText;
    if (texts[1] == "=") {
        // Result first: an unfilled result cell would read as 0, so it fails like any
        // other unfilled cell instead of passing for lines whose value is 0.
        resultText = texts[0];
        if (resultText.empty()) return false;
        for (size_t i = 2; i < n; ++i) {
            if (texts[i].empty()) return false;
            expression += texts[i];
        }
        expression += '=';
    } else {
        if (texts[n - 2] != "=") return false;
        for (const std::string& t : texts)
            if (t.empty()) return false;
        for (size_t i = 0; i + 1 < n; ++i) expression += texts[i];
        resultText = texts[n - 1];
    }

    double value = 0;
    if (!calculate(expression.c_str(), value)) return false;
    double truncated = std::trunc(value);
    // Out of the range of int (or not a number) the truncation has no int to compare with.
    if (!(truncated >= INT_MIN && truncated <= INT_MAX)) return false;
    return readLeadingInt(resultText) == static_cast<int>(truncated);
}
