// One crossword puzzle as read from its puzzle dictionary (the "kora/dicData%d.xml"
// files): the equation lines with their tokens, the grid position of every token,
// which tokens are blanks and the direction of each line. Damaged lines are logged and
// left out, so whatever reaches the board lies inside it and has one position and one
// visibility flag per token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "resources/PropertyList.h"

constexpr int kPuzzlesPerFile = 50;
constexpr int kPuzzleLevelCount = 200;
constexpr int kPuzzleGridSize = 12;       // the board grid of every level
constexpr int kNormalBoardSize = 10;      // columns and rows on screen for levels 1-100
constexpr int kLastNormalBoardLevel = 100;
constexpr int kMaxTokenLength = 3;

struct PuzzleToken {
    std::string text;
    int col = 0;
    int row = 0;  // row 0 is the bottom row
    bool blank = false;
};

struct PuzzleLine {
    int number = 0;  // k of the keys "term<P>_<k>", counting from 1
    bool vertical = false;
    std::vector<PuzzleToken> tokens;
};

struct PuzzleData {
    int puzzleNumber = 0;
    int boardSize = kPuzzleGridSize;
    std::vector<PuzzleLine> lines;
};

// Level L (from 1) is puzzle P = L mod 50 (50 when 0) of file (L - 1) / 50.
int puzzleFileIndexForLevel(int level);
std::string puzzleFileForLevel(int level);
int puzzleNumberForLevel(int level);
// Levels up to 100 use the 10 x 10 board, later ones the small cells of 12 x 12.
int boardSizeForLevel(int level);

// Reads puzzle `puzzleNumber` of an opened dictionary. Lines with a missing key, a
// token that is empty or longer than three characters, fewer positions or visibility
// characters than tokens, or a position outside boardSize x boardSize are logged and
// skipped; a missing or non-positive line count gives no lines.
PuzzleData parsePuzzle(const eng::StringDictionary& dic, int puzzleNumber, int boardSize);

// Opens the file of `level` and reads its puzzle; a missing or damaged file is logged
// and gives nullopt.
std::optional<PuzzleData> loadPuzzleForLevel(int level);
