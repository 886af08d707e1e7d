// A board cell of the crossword: a given token or a blank ("TianKong") the player fills
// from the tray. It knows the one or two equation lines through it, what was placed in
// it and whether it is shown as part of a completed line (green).
#pragma once
#include <vector>

#include "crossword/Box.h"

class ChengYu;

class ChengYu_Box : public Box {
public:
    static eng::Ptr<ChengYu_Box> create(const BOX_PARA& para);
    explicit ChengYu_Box(const BOX_PARA& para);

    void appendFather(ChengYu* line);
    void setIsTianKong(bool blank);
    // The token the cell reads as now: the filling of a blank (maybe empty), else the answer.
    const char* getBoxChar() const;
    bool isSymbolBox() const;

    void updateDisplayText(const char* text) override;
    void touched(eng::MenuItem* sender) override;

    void setTianKong(Box* option);
    void unsetTianKong();
    void setGroupSelectedState(bool on);
    void setChengYuBoxOk(bool ok);
    void toNextSelectedPos();
    bool toNextForVer(ChengYu* line);
    bool toNextForHor(ChengYu* line);

    std::string className() const override { return "ChengYu_Box"; }
    std::string dumpText() const override { return getBoxChar(); }

    bool bTianKong = false;
    std::vector<ChengYu*> fathers;  // not owned: the play screen keeps the lines
    char answer[4] = {};
    char tianKongStr[4] = {};
    int fillings = 0;  // tiles placed here on this board
    int col = 0;
    int row = 0;
    Box* tianKongBox = nullptr;     // not owned: the tray menu keeps the options
    bool bOK = false;
    bool bGroupSelected = false;

private:
    bool selectFirstUnfilled(ChengYu* line);
    void sayFilledLines() const;
};
