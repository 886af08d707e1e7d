// Adding (variant 0) or taking away (variant 1) patterns of blocks on a 3 x 3 grid. Three
// picture buttons offer the right grid and two grids made from it by moving blocks.
#pragma once
#include <array>

#include "quiz/Question.h"

// Cell i of a grid is in row i / 3 and column i % 3; 1 is a block, 0 an empty cell.
using BlockGrid = std::array<int, 9>;

class BlockAddSubQuestion : public Question {
public:
    BlockAddSubQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    void createOptionsForAdd();
    void createOptionsForSub();

    // The cell of the grid's k-th cell holding `value` (1 a block, 0 an empty cell), counted
    // in cell order from 0.
    static int nthCellOf(const BlockGrid& grid, int value, int k);

    BlockGrid gridA{}, gridB{}, gridAB{};
    int variant;  // 0 addition, 1 subtraction

private:
    void addGridButtons(const BlockGrid& right, const BlockGrid& wrong1, const BlockGrid& wrong2, int rightSlot);
};
