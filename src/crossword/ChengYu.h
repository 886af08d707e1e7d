// One equation line of the crossword: a row or column of cells that must read as a true
// equation such as 12+3=15. It checks itself and colours its cells when complete.
#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

class ChengYu_Box;

class ChengYu : public eng::Ref {
public:
    static eng::Ptr<ChengYu> create(bool vertical);
    explicit ChengYu(bool vertical) : bVertical(vertical) {}

    // Does the line read as a true equation now?
    bool bCheckChengYuOK() const;
    // Every cell holds a token (right or not).
    bool isFull() const;
    // The tokens in reading order with spaces between, as the speech rules read a shown
    // expression: "3 + 4 = 7".
    std::string spokenText() const;
    // Colours the line after a change: green where complete, white elsewhere.
    void updateChengYuWhenOK(bool ok);

    bool bVertical = false;
    std::vector<ChengYu_Box*> boxes;  // not owned: the board menu keeps the cells
};
