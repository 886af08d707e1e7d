#include "crossword/EquationTokens.h"

#include <climits>

#include "common/TextSplit.h"

namespace {

constexpr const char* kTermOperators = "+-*/=";

bool isTermOperator(char c) {
    for (const char* op = kTermOperators; *op; ++op)
        if (*op == c) return true;
    return false;
}

}  // namespace

std::vector<std::string> splitEquationTerm(const std::string& term) {
    static const std::vector<std::string> kSeparators{"+", "-", "*", "/", "="};
    std::vector<std::string> numbers;
    g_splitString(term, kSeparators, numbers);
    std::vector<std::string> operators;
    for (char c : term)
        if (isTermOperator(c)) operators.emplace_back(1, c);

    std::vector<std::string> tokens;
    for (size_t i = 0; i < numbers.size() || i < operators.size(); ++i) {
        if (i < numbers.size()) tokens.push_back(numbers[i]);
        if (i < operators.size()) tokens.push_back(operators[i]);
    }
    return tokens;
}

int readLeadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}
