#include "questions/BlockAddSubQuestion.h"

#include <initializer_list>

#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(BlockAddSubQuestion);

const char* blockFrame(int value) { return value ? "block_1.png" : "block_0.png"; }

// Draws a grid's nine cells on `parent`: cell i at ((i % 3 + 0.5) w s + x0, y0 - (i / 3 + 0.5) h s)
// where w, h are the unscaled size of the cell's picture and s the scale.
void drawGrid(Node* parent, const BlockGrid& grid, float x0, float y0, float scale) {
    for (int i = 0; i < 9; ++i) {
        auto cell = Sprite::createWithFrame(blockFrame(grid[i]));
        Size size = cell->contentSize();
        cell->setScale(scale);
        cell->setPosition((i % 3 + 0.5f) * size.width * scale + x0, y0 - (i / 3 + 0.5f) * size.height * scale);
        parent->addChild(cell);
    }
}

// The right grid with the listed blocks emptied and the listed empty cells filled, each
// named by its rank among the right grid's blocks or empty cells.
BlockGrid moveBlocks(const BlockGrid& right, std::initializer_list<int> blocksOut,
                     std::initializer_list<int> emptiesIn) {
    BlockGrid out = right;
    for (int k : blocksOut) out[BlockAddSubQuestion::nthCellOf(right, 1, k)] = 0;
    for (int k : emptiesIn) out[BlockAddSubQuestion::nthCellOf(right, 0, k)] = 1;
    return out;
}
}  // namespace

int BlockAddSubQuestion::nthCellOf(const BlockGrid& grid, int value, int k) {
    for (int i = 0; i < 9; ++i)
        if (grid[i] == value && k-- == 0) return i;
    return 8;  // not reached: callers count within the grid's blocks or empty cells
}

void BlockAddSubQuestion::createData() {
    int d[6];
    g_distinctRandomNumbers(8, 6, d);
    gridA.fill(0);
    gridB.fill(0);
    gridAB.fill(0);
    for (int i = 0; i < 3; ++i) {
        gridA[d[i]] = 1;
        gridB[d[i + 3]] = 1;
        gridAB[d[i]] = 1;
        gridAB[d[i + 3]] = 1;
    }
}

void BlockAddSubQuestion::draw() {
    auto panel = addQuestionPanel(this);
    drawGrid(panel.get(), variant == 1 ? gridAB : gridA, 50, 550, 1.0f);
    drawGrid(panel.get(), gridB, 410, 550, 1.0f);
    Size size = panel->contentSize();
    addPanelLabel(panel.get(), variant == 1 ? "-" : "+", 80, size.width / 2, size.height / 2);
}

Utterance BlockAddSubQuestion::spoken() const {
    return Utterance().phrase(variant == 1 ? "say_blocks_take" : "say_blocks_add");
}

void BlockAddSubQuestion::createOptions() {
    if (variant == 0) createOptionsForAdd();
    else if (variant == 1) createOptionsForSub();
}

void BlockAddSubQuestion::createOptionsForAdd() {
    // Six blocks and three empty cells: two neighbouring blocks move to two empty cells.
    int x = randomBelow(6);
    int y = randomBelow(3);
    BlockGrid wrong1 = moveBlocks(gridAB, {x, (x + 1) % 6}, {y, (y + 1) % 3});
    x = randomBelow(6);
    y = randomBelow(3);
    BlockGrid wrong2 = moveBlocks(gridAB, {x, (x + 1) % 6}, {y, (y + 1) % 3});
    addGridButtons(gridAB, wrong1, wrong2, randomBelow(3));
}

void BlockAddSubQuestion::createOptionsForSub() {
    // Three blocks and six empty cells: one block moves, a different one in each wrong grid.
    int x = randomBelow(3);
    int y = randomBelow(6);
    BlockGrid wrong1 = moveBlocks(gridA, {x}, {y});
    int z = randomBelow(6);
    BlockGrid wrong2 = moveBlocks(gridA, {(x + 1) % 3}, {z});
    addGridButtons(gridA, wrong1, wrong2, randomBelow(3));
}

void BlockAddSubQuestion::addGridButtons(const BlockGrid& right, const BlockGrid& wrong1, const BlockGrid& wrong2,
                                         int rightSlot) {
    clearOptions(this);
    const BlockGrid* others[2] = {&wrong1, &wrong2};
    int nextOther = 0;
    for (int slot = 0; slot < 3; ++slot) {
        AnswerButton* item = addOption(this, slot, 3);
        if (slot == rightSlot) rightAnswerIndex = slot;
        drawGrid(item, slot == rightSlot ? right : *others[nextOther++], 60, 160, 0.5f);
    }
    makeOptionContainer(this);
}
