// Builds one crossword puzzle for a level: grows a tree of crossing lines on the board,
// each new line crossing a number of one already placed, chooses equations that agree
// on every crossing, then picks the blanks. Every candidate layout is checked with the
// game's own layout rules, and the finished puzzle with the full puzzle check, which
// also tries every tray tile at every blank, and every other tile alone in each blank.
#pragma once
#include <optional>

#include "DeterministicRandom.h"
#include "EquationPool.h"
#include "LevelPlan.h"
#include "crossword/PuzzleData.h"
#include "crossword/PuzzleGrid.h"

class PuzzleBuilder {
public:
    PuzzleBuilder(const LevelPlan& plan, uint64_t seed);

    // The puzzle, or nullopt when no layout with the planned number of lines was found.
    std::optional<PuzzleData> build(int lineCount);

private:
    bool placeFirstLine(PuzzleData& puzzle);
    bool placeCrossingLine(PuzzleData& puzzle);
    bool tryCrossing(PuzzleData& puzzle, const PuzzleLine& base, int baseIndex, int tokenCount, int crossIndex);
    void centre(PuzzleData& puzzle);
    std::vector<bool> eligibleForBlanks(const std::vector<PuzzleCell>& cells);
    void chooseBlanks(PuzzleData& puzzle);
    bool chooseSafeBlanks(PuzzleData& puzzle, int wanted);
    static std::string operatorsOf(const PuzzleData& puzzle);
    bool tryChoosingSafeBlanks(PuzzleData& puzzle, int wanted);
    static void setBlanks(PuzzleData& puzzle, const PuzzleGrid& grid, const std::vector<bool>& blank);
    void setTexts(PuzzleLine& line, const Equation& e);
    bool alreadyUsed(const PuzzleData& puzzle, const Equation& e) const;
    int tokenCountForNewLine();

    LevelPlan plan_;
    DeterministicRandom random_;
    EquationPool pool_;
};
