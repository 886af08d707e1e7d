// Whether a puzzle that was read without damage can be played at all. The reader already
// leaves out lines whose keys are missing or whose positions leave the board; what
// remains can still be meaningless: a division by zero, a number written in other than
// the digits 0-9, a board without blanks, two lines over the same cells, or every token
// of a line on one cell. Such a level is left out of play rather than offered as a board
// that can never be finished.
#pragma once
#include <string>

#include "crossword/PuzzleData.h"

// The first reason the puzzle cannot be played, or "" when it can.
std::string unplayableReason(const PuzzleData& puzzle);

// The same for a level's puzzle as the game reads it; a puzzle file that cannot be read
// is a reason too.
std::string unplayableLevelReason(int level);
