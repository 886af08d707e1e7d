// The cells of a puzzle as the board lays them out: one cell per grid position, shared
// by the lines that cross there. A crossing cell keeps the text and blank state of the
// line that reached it first. The play screen builds its board cells from this grid, so
// this is what the player sees.
#pragma once
#include <array>
#include <vector>

#include "crossword/PuzzleData.h"

struct PuzzleCell {
    std::string text;
    int col = 0;
    int row = 0;
    bool blank = false;
    std::vector<int> lines;  // indexes into PuzzleData::lines, in the order they met it
};

class PuzzleGrid {
public:
    explicit PuzzleGrid(const PuzzleData& data);

    const std::vector<PuzzleCell>& cells() const { return cells_; }
    // Cell indexes of each line in reading order (one per token).
    const std::vector<std::vector<int>>& lineCells() const { return lineCells_; }
    // Index of the cell at (col, row), or -1 when there is none or it is off the grid.
    int cellAt(int col, int row) const;
    int blankCount() const;

private:
    std::vector<PuzzleCell> cells_;
    std::vector<std::vector<int>> lineCells_;
    std::array<std::array<int, kPuzzleGridSize>, kPuzzleGridSize> grid_;  // [row][col]
};
