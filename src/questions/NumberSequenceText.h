// The line of a number sequence with one term hidden: every term written "%d,  " (the last
// one too), the hidden one "?,  ".
#pragma once
#include <string>
#include <vector>

std::string sequenceText(const std::vector<int>& terms, int hiddenIndex);
