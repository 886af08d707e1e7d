// Reading the texts of the puzzle dictionaries: an equation term into its tokens, and
// the leading integers of counts, orientations, positions and result texts.
#pragma once
#include <string>
#include <vector>

// "12+3=15" -> 12, +, 3, =, 15: the numbers between the operators + - * / =, each
// followed by the operator after it. Two operators side by side give an empty number
// between them; a trailing operator has no number after it.
std::vector<std::string> splitEquationTerm(const std::string& term);

// The decimal integer at the start of `text`: optional white space, an optional sign,
// then digits up to the first other character. No digits read as 0; values beyond the
// range of int stop at its limit.
int readLeadingInt(const std::string& text);
