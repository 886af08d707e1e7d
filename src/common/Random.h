// Random selection on which all question generation rests. Every draw is
// lrand48() % n, in the order written below, so a seeded run repeats exactly.
#pragma once

// Shuffles the first `count` elements of `values` in place (forward Fisher-Yates).
void g_shuffle(int* values, int count);

// Writes `count` distinct numbers from 0 .. range-1, in random order, to out[0 .. count-1].
// Callers keep count <= range.
void g_distinctRandomNumbers(int range, int count, int* out);
