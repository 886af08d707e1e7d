#include "crossword/Box.h"

#include "common/GameHelpers.h"
#include "crossword/ChengYu_Box.h"
#include "crossword/kora_GameLayer.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {
constexpr float kOptionFontSize = 30;
constexpr Color3 kOptionTextColour{255, 255, 101};
}  // namespace

Ptr<Box> Box::create(const BOX_PARA& para) { return make<Box>(para); }

Box::Box(const BOX_PARA& p) : para(p) {}

bool Box::initWithPicName(const char* normalPic, const char* selectedPic) {
    setImages(Sprite::createWithFrame(normalPic), Sprite::createWithFrame(selectedPic));
    setCallback([this](MenuItem* sender) { touched(sender); });
    updateDisplayText(para.text);
    return true;
}

std::string Box::displayTextOf(const char* text) {
    std::string t = text ? text : "";
    if (t == "*") return g_symbolMulStr.empty() ? t : g_symbolMulStr;
    if (t == "/") return g_symbolDivStr.empty() ? t : g_symbolDivStr;
    return t;
}

void Box::replaceLabel(const char* text, float size, Color3 colour) {
    removeChildByTag(kLabelTag);
    auto label = Label::create(displayTextOf(text), "Arial", size);
    label->setColor(colour);
    label->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(label, 1, kLabelTag);
}

void Box::updateDisplayText(const char* text) { replaceLabel(text, kOptionFontSize, kOptionTextColour); }

void Box::setCharVisiable(bool visible) {
    if (Node* label = getChildByTag(kLabelTag)) label->setVisible(visible);
}

void Box::setSelectedState(bool selected) {
    bSelected = selected;
    removeChildByTag(kSelectionFrameTag);
    if (!selected) return;
    auto frame = Sprite::createWithFrame(para.bSmall ? "sel_box_small.png" : "sel_box.png");
    frame->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(frame, 2, kSelectionFrameTag);
}

void Box::setColor(Color3 c) {
    Node::setColor(c);
    if (normalImage()) normalImage()->setColor(c);
    if (selectedImage()) selectedImage()->setColor(c);
}

kora_GameLayer* Box::gameLayer() const {
    Node* menu = parent();
    if (auto* layer = menu ? dynamic_cast<kora_GameLayer*>(menu->parent()) : nullptr) return layer;
    return g_kora_mainlayer;
}

void Box::touched(MenuItem*) {
    kora_GameLayer* layer = gameLayer();
    if (!layer || !layer->selectedBox) return;
    Ptr<Node> keepSelected(layer->selectedBox);
    g_playSound("btn_click.mp3");
    if (!layer->selectedBox->bOK) layer->selectedBox->setTianKong(this);
    // Filling may have finished the level; the selection moves on all the same.
    if (layer->selectedBox) layer->selectedBox->toNextSelectedPos();
}
