#include "crossword/Tile.h"

#include "common/GameHelpers.h"
#include "crossword/BoardCell.h"
#include "crossword/CrosswordScreen.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {
constexpr float kOptionFontSize = 30;
constexpr Color3 kOptionTextColour{255, 255, 101};
}  // namespace

Ptr<Tile> Tile::create(const TileRecord& para) { return make<Tile>(para); }

Tile::Tile(const TileRecord& p) : para(p) {}

bool Tile::setFramePictures(const char* normalPic, const char* selectedPic) {
    setImages(Sprite::createWithFrame(normalPic), Sprite::createWithFrame(selectedPic));
    setCallback([this](MenuItem* sender) { touched(sender); });
    showText(para.text);
    return true;
}

std::string Tile::displayTextOf(const char* text) {
    std::string t = text ? text : "";
    if (t == "*") return g_multiplySign.empty() ? t : g_multiplySign;
    if (t == "/") return g_divideSign.empty() ? t : g_divideSign;
    return t;
}

void Tile::replaceLabel(const char* text, float size, Color3 colour) {
    removeChildByTag(kLabelTag);
    auto label = Label::create(displayTextOf(text), "Arial", size);
    label->setColor(colour);
    label->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(label, 1, kLabelTag);
}

void Tile::showText(const char* text) { replaceLabel(text, kOptionFontSize, kOptionTextColour); }

void Tile::setTextVisible(bool visible) {
    if (Node* label = getChildByTag(kLabelTag)) label->setVisible(visible);
}

void Tile::setSelectedState(bool selected) {
    bSelected = selected;
    removeChildByTag(kSelectionFrameTag);
    if (!selected) return;
    auto frame = Sprite::createWithFrame(para.smallCells ? "sel_box_small.png" : "sel_box.png");
    frame->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(frame, 2, kSelectionFrameTag);
}

void Tile::setColor(Color3 c) {
    Node::setColor(c);
    if (normalImage()) normalImage()->setColor(c);
    if (selectedImage()) selectedImage()->setColor(c);
}

CrosswordScreen* Tile::gameLayer() const {
    Node* menu = parent();
    if (auto* layer = menu ? dynamic_cast<CrosswordScreen*>(menu->parent()) : nullptr) return layer;
    return g_crosswordScreen;
}

void Tile::touched(MenuItem*) {
    CrosswordScreen* layer = gameLayer();
    if (!layer || !layer->selectedCell) return;
    Ptr<Node> keepSelected(layer->selectedCell);
    g_playSound("btn_click.mp3");
    if (!layer->selectedCell->solved) layer->selectedCell->placeTile(this);
    // Filling may have finished the level; the selection moves on all the same.
    if (layer->selectedCell) layer->selectedCell->selectNextBlank();
}
