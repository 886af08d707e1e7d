// One equation of a puzzle line: two or three operands joined by operators and the
// result, written result-last (12+3=15) or result-first (15=12+3).
#pragma once
#include <array>
#include <string>
#include <vector>

struct Equation {
    std::array<int, 3> operands{};
    std::array<char, 2> operators{};
    int operandCount = 2;
    int result = 0;
    bool resultFirst = false;

    int tokenCount() const { return operandCount * 2 + 1; }
    std::vector<std::string> tokens() const;
    // The number slot shown at token `index`: 0.. for the operands, -1 for the result,
    // -2 for a symbol.
    int slotAt(int index) const;
    int numberAtSlot(int slot) const { return slot < 0 ? result : operands[slot]; }
};
