// A board cell of the crossword: a given token or a blank ("TianKong") the player fills
// from the tray. It knows the one or two equation lines through it, what was placed in
// it and whether it is shown as part of a completed line (green).
#pragma once
#include <vector>

#include "crossword/Tile.h"

class EquationLine;

class BoardCell : public Tile {
public:
    static eng::Ptr<BoardCell> create(const TileRecord& para);
    explicit BoardCell(const TileRecord& para);

    void addLine(EquationLine* line);
    void setBlank(bool blank);
    // The token the cell reads as now: the filling of a blank (maybe empty), else the answer.
    const char* shownToken() const;
    bool isOperator() const;

    void showText(const char* text) override;
    void touched(eng::MenuItem* sender) override;

    void placeTile(Tile* option);
    void takeTileBack();
    void setLineSelected(bool on);
    void setSolved(bool ok);
    void selectNextBlank();
    bool selectNextInColumn(EquationLine* line);
    bool selectNextInRow(EquationLine* line);

    std::string className() const override { return "ChengYu_Box"; }
    std::string dumpText() const override { return shownToken(); }

    bool isBlank = false;
    std::vector<EquationLine*> linesThrough;  // not owned: the play screen keeps the lines
    char answer[4] = {};
    char placedToken[4] = {};
    int fillings = 0;  // tiles placed here on this board
    int col = 0;
    int row = 0;
    Tile* placedTile = nullptr;     // not owned: the tray menu keeps the options
    bool solved = false;
    bool lineSelected = false;

private:
    bool selectFirstUnfilled(EquationLine* line);
    void sayFilledLines() const;
};
