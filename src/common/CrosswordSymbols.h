// The division and multiplication signs shown on crossword cells. They come from the
// string dictionary ("symbol_div", "symbol_mul") when a crossword play screen loads.
#pragma once
#include <string>

extern std::string g_divideSign;
extern std::string g_multiplySign;
