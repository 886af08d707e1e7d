#include "parents/ParentButton.h"

#include <algorithm>

#include "common/WordLabel.h"

using namespace eng;

namespace {
Color3 darker(Color3 c) { return Color3{uint8_t(c.r * 3 / 4), uint8_t(c.g * 3 / 4), uint8_t(c.b * 3 / 4)}; }
bool isLight(Color3 c) { return c.r + c.g + c.b > 600; }
}  // namespace

Ptr<ParentButton> ParentButton::create(const std::string& text, Size size, Color3 fill, Callback cb, float textSize) {
    auto button = make<ParentButton>();
    button->setContentSize(size);
    button->setCallback(std::move(cb));
    button->fill_ = fill;
    button->textSize_ = textSize;
    button->box_ = ColorLayer::create(Color4{fill.r, fill.g, fill.b, 255}, size.width, size.height);
    button->addChild(button->box_, 0);
    button->setText(text);
    return button;
}

void ParentButton::setText(const std::string& text) {
    text_ = text;
    if (word_) removeChild(word_.get());
    Size s = contentSize();
    WordStyle style{textSize_, isLight(fill_) ? parentcolors::ink : colors::white, std::max(10.0f, s.width - 24)};
    word_ = g_makeWordText(text, style);
    word_->setPosition(s.width / 2, s.height / 2);
    addChild(word_, 1);
}

void ParentButton::setFill(Color3 fill) {
    fill_ = fill;
    setText(text_);  // the word's colour follows the fill
    refresh();
}

void ParentButton::selected() {
    MenuItem::selected();
    refresh();
}

void ParentButton::unselected() {
    MenuItem::unselected();
    refresh();
}

void ParentButton::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    refresh();
}

void ParentButton::refresh() {
    Color3 c = !isEnabled() ? parentcolors::light : isSelected() ? darker(fill_) : fill_;
    box_->setColor(c);
}
