#include "crossword/Calculate.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// An 8 x 8 grid followed by the operator list: characters 0-7 are the header row (a
// blank, then the operators that name the columns), each further group of eight is a
// row (its name, then its relation to each column), and characters 64-70 list the
// operators. The lookup works by position in this text, so the layout must stay as is.
constexpr char kRelationTable[] =
    " +-*/()=+>><<<>>->><<<>>*>>>><>>/>>>><>>(<<<<<= )>>>> >>=<<<<< =+-*/()=";
static_assert(sizeof(kRelationTable) == 72, "8 x 8 grid, operator list and the NUL");

constexpr int kGridSize = 8;
constexpr int kOperatorListStart = 64;
constexpr int kOperatorCount = 7;

// Column of an incoming operator: its place in the header row; -1 when absent.
int columnOf(char c) {
    for (int i = 1; i < kGridSize; ++i)
        if (kRelationTable[i] == c) return i;
    return -1;
}

// Row of a stacked operator: the group whose first character names it; -1 when absent.
int rowOf(char c) {
    for (int r = 1; r < kGridSize; ++r)
        if (kRelationTable[r * kGridSize] == c) return r;
    return -1;
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Reads the number that starts at expression[p]; p ends on the operator after it.
// Fails on any character outside the alphabet, including the NUL of an unterminated text.
bool readNumber(const char* expression, size_t& p, double& value) {
    char c = expression[p];
    value = c == '.' ? 0 : c - '0';
    double divisor = c == '.' ? 10 : 0;  // 0: still in the integer part
    for (++p;; ++p) {
        c = expression[p];
        if (IsOper(c)) return true;
        if (c == '.') {
            divisor = 10;
        } else if (c >= '0' && c <= '9') {
            if (divisor == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') / divisor;
                divisor *= 10;
            }
        } else {
            return false;
        }
    }
}

}  // namespace

bool IsOper(char c) {
    if (c == '\0') return false;
    return std::memchr(kRelationTable + kOperatorListStart, c, kOperatorCount) != nullptr;
}

char Precede(char incoming, char top) {
    int column = columnOf(incoming);
    int row = rowOf(top);
    if (column < 0 || row < 0) return ' ';
    return kRelationTable[row * kGridSize + column];
}

bool Calcu_temp(double a, char op, double b, double& out) {
    switch (op) {
    case '*': out = a * b; return true;
    case '-': out = a - b; return true;
    case '+': out = a + b; return true;
    default:
        if (std::fabs(b) < 1e-8) return false;
        out = a / b;
        return true;
    }
}

bool Check(const char*) { return true; }

bool calculate(const char* expression, double& result) {
    if (expression == nullptr) return false;
    std::vector<char> operators{'='};  // '=' is the bottom marker
    std::vector<double> operands;
    // Between tokens the text must alternate: an operand (a number or an opening
    // bracket) where one is expected, otherwise a binary operator, ')' or the final '='.
    bool expectOperand = true;
    size_t p = 0;
    for (;;) {
        char c = expression[p];
        if (isNumberChar(c)) {
            if (!expectOperand) return false;
            double value = 0;
            if (!readNumber(expression, p, value)) return false;
            operands.push_back(value);
            expectOperand = false;
            continue;
        }
        if (!IsOper(c)) return false;  // a stray character, or the text ended without '='
        if ((c == '(') != expectOperand) return false;

        for (;;) {
            char top = operators.back();
            if (c == '=' && top == '=') {
                if (operands.size() != 1) return false;
                result = operands.back();
                return true;
            }
            char relation = Precede(c, top);
            if (relation == '<') {
                operators.push_back(c);
                expectOperand = true;
                break;
            }
            if (relation == '=') {  // an opening bracket meets its closing bracket
                operators.pop_back();
                break;
            }
            if (relation != '>') return false;  // a pair without relation: unbalanced
            if (operands.size() < 2 || operators.size() < 2) return false;
            char op = operators.back();
            operators.pop_back();
            double b = operands.back();
            operands.pop_back();
            double a = operands.back();
            double value = 0;
            if (!Calcu_temp(a, op, b, value)) return false;
            operands.back() = value;
        }
        ++p;
    }
}
