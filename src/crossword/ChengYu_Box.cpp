#include "crossword/ChengYu_Box.h"

#include <cstring>
#include <utility>

#include "common/GameHelpers.h"
#include "crossword/ChengYu.h"
#include "crossword/kora_GameLayer.h"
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

Ptr<ChengYu_Box> ChengYu_Box::create(const BOX_PARA& para) { return make<ChengYu_Box>(para); }

ChengYu_Box::ChengYu_Box(const BOX_PARA& p) : Box(p), col(p.col), row(p.row) { copyToken(answer, p.text); }

void ChengYu_Box::appendFather(ChengYu* line) { fathers.push_back(line); }

void ChengYu_Box::setIsTianKong(bool blank) {
    bTianKong = blank;
    if (blank) return;
    if (Node* label = getChildByTag(kLabelTag)) label->setColor(kCellTextColour);
    removeChildByTag(kMarkerTag);
    auto marker = Sprite::createWithFrame(contentSize().width > 60 ? "tie.png" : "tie_small.png");
    marker->setPosition(contentSize().width / 2, contentSize().height / 2);
    // Behind the token, in front of the cell picture.
    addChild(marker, 0, kMarkerTag);
}

const char* ChengYu_Box::getBoxChar() const { return bTianKong ? tianKongStr : answer; }

bool ChengYu_Box::isSymbolBox() const {
    const char* t = getBoxChar();
    return t[0] != 0 && std::strchr("+-*/=", t[0]) != nullptr;
}

void ChengYu_Box::updateDisplayText(const char* text) {
    replaceLabel(text, para.bSmall ? kSmallCellFontSize : kCellFontSize, kCellTextColour);
}

void ChengYu_Box::setTianKong(Box* option) {
    unsetTianKong();
    option->setVisible(false);
    tianKongBox = option;
    copyToken(tianKongStr, option->para.text);
    updateDisplayText(tianKongStr);
    kora_GameLayer* layer = gameLayer();
    if (layer) layer->recordFill(tianKongStr, answer, fillings == 0);
    ++fillings;
    Ptr<Node> keep(this);
    sayFilledLines();
    for (ChengYu* line : std::vector<ChengYu*>(fathers)) {
        if (!line->bCheckChengYuOK()) continue;
        line->updateChengYuWhenOK(true);
        if (layer && layer->checkGameFinish()) layer->showFinishLayer();
    }
}

void ChengYu_Box::sayFilledLines() const {
    // A child who cannot read hears the line this token completed, and whether it holds;
    // the line being worked along first when the token completes both of its lines.
    std::vector<const ChengYu*> full;
    for (const ChengYu* line : fathers)
        if (line->isFull()) full.push_back(line);
    kora_GameLayer* layer = gameLayer();
    if (full.size() == 2 && layer && layer->curChengYu == full[1]) std::swap(full[0], full[1]);
    std::vector<std::string> shown;
    bool allHold = true;
    for (const ChengYu* line : full) {
        shown.push_back(line->spokenText());
        allHold = allHold && line->bCheckChengYuOK();
    }
    g_sayFilledLines(shown, allHold);
}

void ChengYu_Box::unsetTianKong() {
    if (!tianKongBox) return;
    tianKongBox->setVisible(true);
    tianKongStr[0] = 0;
    tianKongBox = nullptr;
    updateDisplayText(tianKongStr);
    for (ChengYu* line : fathers)
        if (!line->bCheckChengYuOK()) line->updateChengYuWhenOK(false);
}

void ChengYu_Box::touched(MenuItem* sender) {
    if (!bTianKong) return;
    if (sender) g_playSound("place.mp3");
    if (tianKongStr[0] != 0 && tianKongBox) unsetTianKong();
    kora_GameLayer* layer = gameLayer();
    if (layer) layer->cleanSelected(nullptr);
    for (ChengYu* line : fathers)
        for (ChengYu_Box* cell : line->boxes) cell->setGroupSelectedState(true);
    setSelectedState(true);
    if (layer) layer->addToSelectedSeqArr(this, 0);
}

void ChengYu_Box::setGroupSelectedState(bool on) {
    bGroupSelected = on;
    if (bOK) return;
    setColor(on ? kGroupTint : kNormalTint);
}

void ChengYu_Box::setChengYuBoxOk(bool ok) {
    bOK = ok;
    setColor(ok ? kDoneTint : kNormalTint);
}

void ChengYu_Box::toNextSelectedPos() {
    ChengYu* vertical = nullptr;
    ChengYu* horizontal = nullptr;
    for (ChengYu* line : fathers) (line->bVertical ? vertical : horizontal) = line;
    kora_GameLayer* layer = gameLayer();
    bool alongColumn = layer && layer->curChengYu && layer->curChengYu->bVertical;
    if (alongColumn) {
        if (!toNextForVer(vertical)) toNextForHor(horizontal);
    } else {
        if (!toNextForHor(horizontal)) toNextForVer(vertical);
    }
}

bool ChengYu_Box::selectFirstUnfilled(ChengYu* line) {
    if (!line) return false;
    for (ChengYu_Box* cell : line->boxes) {
        if (cell->bTianKong && (cell->tianKongStr[0] == 0 || !cell->tianKongBox)) {
            cell->touched(nullptr);
            return true;
        }
    }
    return false;
}

bool ChengYu_Box::toNextForVer(ChengYu* line) { return selectFirstUnfilled(line); }
bool ChengYu_Box::toNextForHor(ChengYu* line) { return selectFirstUnfilled(line); }
