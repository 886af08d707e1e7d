// One draw of the question generators: lrand48() % n, a number from 0 to n - 1. Every
// generator draws through it in its stated order, so a seeded run repeats exactly.
#pragma once
#include <cstdlib>

inline int randomBelow(int n) { return static_cast<int>(lrand48() % n); }
