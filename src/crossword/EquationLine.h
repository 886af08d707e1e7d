// One equation line of the crossword: a row or column of cells that must read as a true
// equation such as 12+3=15. It checks itself and colours its cells when complete.
#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

class BoardCell;

class EquationLine : public eng::Ref {
public:
    static eng::Ptr<EquationLine> create(bool vertical);
    explicit EquationLine(bool vertical) : isVertical(vertical) {}

    // Does the line read as a true equation now?
    bool holds() const;
    // Every cell holds a token (right or not).
    bool isFull() const;
    // The tokens in reading order with spaces between, as the speech rules read a shown
    // expression: "3 + 4 = 7".
    std::string spokenText() const;
    // Colours the line after a change: green where complete, white elsewhere.
    void showSolved(bool ok);

    bool isVertical = false;
    std::vector<BoardCell*> boxes;  // not owned: the board menu keeps the cells
};
