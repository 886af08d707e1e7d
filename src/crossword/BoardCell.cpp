#include "crossword/BoardCell.h"

#include <cstring>
#include <utility>

#include "common/GameHelpers.h"
#include "crossword/EquationLine.h"
#include "crossword/CrosswordScreen.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr Color3 kCellTextColour{108, 51, 101};
constexpr Color3 kGroupTint{220, 220, 220};
constexpr Color3 kDoneTint{0, 255, 0};
constexpr Color3 kNormalTint{255, 255, 255};
constexpr float kCellFontSize = 32;
constexpr float kSmallCellFontSize = 28;
constexpr int kMarkerTag = 1229;

template <size_t N>
void copyToken(char (&to)[N], const char* from) {
    std::strncpy(to, from ? from : "", N - 1);
    to[N - 1] = 0;
}
}  // namespace

Ptr<BoardCell> BoardCell::create(const TileRecord& para) { return make<BoardCell>(para); }

BoardCell::BoardCell(const TileRecord& p) : Tile(p), col(p.col), row(p.row) { copyToken(answer, p.text); }

void BoardCell::addLine(EquationLine* line) { linesThrough.push_back(line); }

void BoardCell::setBlank(bool blank) {
    isBlank = blank;
    if (blank) return;
    if (Node* label = getChildByTag(kLabelTag)) label->setColor(kCellTextColour);
    removeChildByTag(kMarkerTag);
    auto marker = Sprite::createWithFrame(contentSize().width > 60 ? "tie.png" : "tie_small.png");
    marker->setPosition(contentSize().width / 2, contentSize().height / 2);
    // Behind the token, in front of the cell picture.
    addChild(marker, 0, kMarkerTag);
}

const char* BoardCell::shownToken() const { return isBlank ? placedToken : answer; }

bool BoardCell::isOperator() const {
    const char* t = shownToken();
    return t[0] != 0 && std::strchr("+-*/=", t[0]) != nullptr;
}

void BoardCell::showText(const char* text) {
    replaceLabel(text, para.smallCells ? kSmallCellFontSize : kCellFontSize, kCellTextColour);
}

void BoardCell::placeTile(Tile* option) {
    takeTileBack();
    option->setVisible(false);
    placedTile = option;
    copyToken(placedToken, option->para.text);
    showText(placedToken);
    CrosswordScreen* layer = gameLayer();
    if (layer) layer->recordFill(placedToken, answer, fillings == 0);
    ++fillings;
    Ptr<Node> keep(this);
    sayFilledLines();
    for (EquationLine* line : std::vector<EquationLine*>(linesThrough)) {
        if (!line->holds()) continue;
        line->showSolved(true);
        if (layer && layer->allLinesHold()) layer->showResult();
    }
}

void BoardCell::sayFilledLines() const {
    // A child who cannot read hears the line this token completed, and whether it holds;
    // the line being worked along first when the token completes both of its lines.
    std::vector<const EquationLine*> full;
    for (const EquationLine* line : linesThrough)
        if (line->isFull()) full.push_back(line);
    CrosswordScreen* layer = gameLayer();
    if (full.size() == 2 && layer && layer->currentLine == full[1]) std::swap(full[0], full[1]);
    std::vector<std::string> shown;
    bool allHold = true;
    for (const EquationLine* line : full) {
        shown.push_back(line->spokenText());
        allHold = allHold && line->holds();
    }
    g_sayFilledLines(shown, allHold);
}

void BoardCell::takeTileBack() {
    if (!placedTile) return;
    placedTile->setVisible(true);
    placedToken[0] = 0;
    placedTile = nullptr;
    showText(placedToken);
    for (EquationLine* line : linesThrough)
        if (!line->holds()) line->showSolved(false);
}

void BoardCell::touched(MenuItem* sender) {
    if (!isBlank) return;
    if (sender) g_playSound("place.mp3");
    if (placedToken[0] != 0 && placedTile) takeTileBack();
    CrosswordScreen* layer = gameLayer();
    if (layer) layer->clearSelection(nullptr);
    for (EquationLine* line : linesThrough)
        for (BoardCell* cell : line->boxes) cell->setLineSelected(true);
    setSelectedState(true);
    if (layer) layer->selectBlank(this, 0);
}

void BoardCell::setLineSelected(bool on) {
    lineSelected = on;
    if (solved) return;
    setColor(on ? kGroupTint : kNormalTint);
}

void BoardCell::setSolved(bool ok) {
    solved = ok;
    setColor(ok ? kDoneTint : kNormalTint);
}

void BoardCell::selectNextBlank() {
    EquationLine* vertical = nullptr;
    EquationLine* horizontal = nullptr;
    for (EquationLine* line : linesThrough) (line->isVertical ? vertical : horizontal) = line;
    CrosswordScreen* layer = gameLayer();
    bool alongColumn = layer && layer->currentLine && layer->currentLine->isVertical;
    if (alongColumn) {
        if (!selectNextInColumn(vertical)) selectNextInRow(horizontal);
    } else {
        if (!selectNextInRow(horizontal)) selectNextInColumn(vertical);
    }
}

bool BoardCell::selectFirstUnfilled(EquationLine* line) {
    if (!line) return false;
    for (BoardCell* cell : line->boxes) {
        if (cell->isBlank && (cell->placedToken[0] == 0 || !cell->placedTile)) {
            cell->touched(nullptr);
            return true;
        }
    }
    return false;
}

bool BoardCell::selectNextInColumn(EquationLine* line) { return selectFirstUnfilled(line); }
bool BoardCell::selectNextInRow(EquationLine* line) { return selectFirstUnfilled(line); }
