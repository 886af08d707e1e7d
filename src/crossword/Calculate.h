// Expression evaluator of the equation crossword: infix expressions over decimal numbers
// with + - * / and brackets, ended by '=', evaluated with an operator stack and an
// operand stack driven by a fixed precedence table. Used by the line check of the board.
#pragma once

// Evaluates `expression` up to its terminating '='. On success writes the value to `result`
// and returns true; on division by (almost) zero or malformed input returns false and
// leaves `result` as it was. Never reads past the terminating NUL.
bool calculate(const char* expression, double& result);

// Relation of the operator on top of the stack (row) to the incoming operator (column):
// '<' push the incoming one, '>' apply the top one first, '=' the pair cancels, ' ' the
// pair has no relation. Characters that are not operators have no relation either.
char Precede(char incoming, char top);

// One arithmetic step a op b. '+', '-', '*' as usual; any other operator divides, and a
// divisor below 1e-8 in absolute value fails and leaves `out` unchanged.
bool Calcu_temp(double a, char op, double b, double& out);

// True for the seven operator characters "+-*/()=".
bool IsOper(char c);

// Syntax-check hook; every expression passes. calculate() does its own checking.
bool Check(const char* expression);
