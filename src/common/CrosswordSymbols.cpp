#include "common/CrosswordSymbols.h"

std::string g_divideSign;
std::string g_multiplySign;
