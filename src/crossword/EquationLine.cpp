#include "crossword/EquationLine.h"

#include <string>

#include "common/GameHelpers.h"
#include "crossword/BoardCell.h"
#include "crossword/EquationCheck.h"

eng::Ptr<EquationLine> EquationLine::create(bool vertical) { return eng::make<EquationLine>(vertical); }

bool EquationLine::holds() const {
    std::vector<std::string> texts;
    texts.reserve(boxes.size());
    for (const BoardCell* box : boxes) texts.emplace_back(box->shownToken());
    return checkEquationTokens(texts);
}

bool EquationLine::isFull() const {
    for (const BoardCell* box : boxes)
        if (box->shownToken()[0] == 0) return false;
    return true;
}

std::string EquationLine::spokenText() const {
    std::string text;
    for (const BoardCell* box : boxes) text += (text.empty() ? "" : " ") + std::string(box->shownToken());
    return text;
}

void EquationLine::showSolved(bool ok) {
    if (ok) g_playSound("spec.mp3");
    for (BoardCell* box : boxes) {
        // A crossing blank stays green while either of its lines holds.
        if (box->isBlank && box->linesThrough.size() == 2)
            box->setSolved(box->linesThrough[0]->holds() || box->linesThrough[1]->holds());
        else
            box->setSolved(ok);
    }
}
