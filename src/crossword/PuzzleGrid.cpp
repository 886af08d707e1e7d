#include "crossword/PuzzleGrid.h"

namespace {
bool onGrid(int col, int row) {
    return col >= 0 && col < kPuzzleGridSize && row >= 0 && row < kPuzzleGridSize;
}
}  // namespace

PuzzleGrid::PuzzleGrid(const PuzzleData& data) {
    for (auto& row : grid_) row.fill(-1);
    for (size_t li = 0; li < data.lines.size(); ++li) {
        std::vector<int> cellsOfLine;
        for (const PuzzleToken& token : data.lines[li].tokens) {
            // parsePuzzle keeps positions on the board; a hand-made PuzzleData may not.
            if (!onGrid(token.col, token.row)) continue;
            int& slot = grid_[token.row][token.col];
            if (slot < 0) {
                slot = static_cast<int>(cells_.size());
                cells_.push_back({token.text, token.col, token.row, token.blank, {}});
            }
            cells_[slot].lines.push_back(static_cast<int>(li));
            cellsOfLine.push_back(slot);
        }
        lineCells_.push_back(std::move(cellsOfLine));
    }
}

int PuzzleGrid::cellAt(int col, int row) const {
    return onGrid(col, row) ? grid_[row][col] : -1;
}

int PuzzleGrid::blankCount() const {
    int n = 0;
    for (const PuzzleCell& c : cells_) n += c.blank ? 1 : 0;
    return n;
}
