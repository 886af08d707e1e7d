#include "crossword/ChengYu.h"

#include <string>

#include "common/GameHelpers.h"
#include "crossword/ChengYu_Box.h"
#include "crossword/EquationCheck.h"

eng::Ptr<ChengYu> ChengYu::create(bool vertical) { return eng::make<ChengYu>(vertical); }

bool ChengYu::bCheckChengYuOK() const {
    std::vector<std::string> texts;
    texts.reserve(boxes.size());
    for (const ChengYu_Box* box : boxes) texts.emplace_back(box->getBoxChar());
    return checkEquationTokens(texts);
}

bool ChengYu::isFull() const {
    for (const ChengYu_Box* box : boxes)
        if (box->getBoxChar()[0] == 0) return false;
    return true;
}

std::string ChengYu::spokenText() const {
    std::string text;
    for (const ChengYu_Box* box : boxes) text += (text.empty() ? "" : " ") + std::string(box->getBoxChar());
    return text;
}

void ChengYu::updateChengYuWhenOK(bool ok) {
    if (ok) g_playSound("spec.mp3");
    for (ChengYu_Box* box : boxes) {
        // A crossing blank stays green while either of its lines holds.
        if (box->bTianKong && box->fathers.size() == 2)
            box->setChengYuBoxOk(box->fathers[0]->bCheckChengYuOK() || box->fathers[1]->bCheckChengYuOK());
        else
            box->setChengYuBoxOk(ok);
    }
}
