// Whether the texts of one equation line read as a true equation, as the board judges
// its lines: numbers at even places and symbols at odd places, either result-last
// (12+3=15) or result-first (15=12+3), the expression evaluated by calculate() and its
// value truncated toward zero compared with the integer of the result text.
#pragma once
#include <string>
#include <vector>

// True when the token starts with one of the five symbols "+-*/=". Empty is no symbol.
bool isSymbolToken(const std::string& token);

// `texts` are the cell texts in reading order; an unfilled blank is an empty text.
bool checkEquationTokens(const std::vector<std::string>& texts);
