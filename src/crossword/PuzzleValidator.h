// Checks the shipped puzzles against what the board and the children need: every line
// true under the board's own check, tokens of one to three characters alternating
// number and symbol, integer arithmetic without fractions or negative steps, lines that
// are straight runs of cells inside the board, crossings that share one token, no
// unintended run of touching cells, at least one blank per line, a tray of at most
// 24 options, no tray tile that makes a false line pass and no tile but a blank's own
// that makes its line pass. The puzzle generator uses
// the same checks before it writes a file.
#pragma once
#include <string>
#include <vector>

#include "crossword/PuzzleData.h"

constexpr int kMaxTrayOptions = 24;

// Exact integer value of the tokens [begin, end) (number, symbol, number, ...) with * and
// / before + and -, left to right; false when a division is not exact or by zero, a
// step goes below zero, or a token is not a plain number or operator.
bool exactEquationValue(const std::vector<std::string>& tokens, size_t begin, size_t end,
                        long long& value);

// Whether the texts of a line (as checkEquationTokens takes them) form an equation that
// holds in exact arithmetic: 7/2=3 does not, although the board's check, which rounds
// the value down, passes it. Intermediate fractions are allowed (7/2*2=7 holds).
bool isExactlyTrue(const std::vector<std::string>& texts);

// Every filling of a line's blanks with tray tiles (each tile used at most as often as
// the tray holds it) that the board's line check passes but that is not exactly true,
// as "line 3 accepts 24/9=2". Empty when every line the child can turn green is true.
// Lines of more than seven tokens and trays of more than 24 tiles, which validatePuzzle
// refuses anyway, are not searched.
std::vector<std::string> acceptedFalseFillings(const PuzzleData& puzzle);

// Every tile of the tray put alone into a blank that is not its own (the line's other
// blanks holding their own tokens) where the board's line check then passes, as
// "line 2 holds with + in place of *: 2+2=4". Empty when only each blank's own token
// turns its line green.
std::vector<std::string> otherTilesThatHold(const PuzzleData& puzzle);

// Problems of a parsed puzzle, one text each; empty when the puzzle is sound.
// `expectedLines` is the line count the dictionary announces (lines dropped as damaged
// while parsing show up as a difference).
std::vector<std::string> validatePuzzle(const PuzzleData& puzzle, int expectedLines);

// Only the placement of the cells: straight lines inside the board, crossings of one
// row and one column, no run of touching cells that is not one line.
std::vector<std::string> validateLayout(const PuzzleData& puzzle);

// Problems of every puzzle of an opened puzzle file (`fileIndex` 0-3), each prefixed
// with its level.
std::vector<std::string> validatePuzzleFile(const eng::StringDictionary& dic, int fileIndex);
