/*
 * Turns an equation into the tokens written on a line, and maps a token place back to the number
 * shown there.
 */
#include "Equation.h"

std::vector<std::string> Equation::tokens() const {
    std::vector<std::string> expression;
    for (int i = 0; i < operandCount; ++i) {
        if (i > 0) expression.emplace_back(1, operators[i - 1]);
        expression.push_back(std::to_string(operands[i]));
    }
    std::vector<std::string> out;
    if (resultFirst) {
        out = {std::to_string(result), "="};
        out.insert(out.end(), expression.begin(), expression.end());
    } else {
        out = expression;
        out.push_back("=");
        out.push_back(std::to_string(result));
    }
    return out;
}

int Equation::slotAt(int index) const {
    if (index % 2 == 1) return -2;
    // In 15=12+3, tokens 2 and 4 give slots 0 and 1, because the result and "=" come first.
    if (resultFirst) return index == 0 ? -1 : (index - 2) / 2;
    return index == tokenCount() - 1 ? -1 : index / 2;
}
