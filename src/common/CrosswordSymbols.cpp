#include "common/CrosswordSymbols.h"

std::string g_symbolDivStr;
std::string g_symbolMulStr;
