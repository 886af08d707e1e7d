// Writes puzzles as a puzzle dictionary: an XML property list of string values under
// the keys ciNum<P>, term<P>_<k>, pos<P>_<k>, vis<P>_<k> and ori<P>_<k>.
#pragma once
#include <string>
#include <vector>

#include "crossword/PuzzleData.h"

// Key/value entries of one puzzle, in the order they are written.
std::vector<std::pair<std::string, std::string>> puzzleEntries(const PuzzleData& puzzle);

// The whole file for the given puzzles (numbered 1.. in order).
std::string puzzleFileText(const std::vector<PuzzleData>& puzzles);
