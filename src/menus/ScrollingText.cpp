#include "menus/ScrollingText.h"

using namespace eng;

Ptr<ScrollingText> ScrollingText::createScrollLabel(Size size, Color4 colour, const std::string& content,
                                                  const std::string& fontName, float fontSize) {
    auto w = make<ScrollingText>();
    if (!w->initScrollLabel(size, colour, content, fontName, fontSize)) return nullptr;
    return w;
}

Ptr<ScrollingText> ScrollingText::createScrollLabel(Size size, Color4 colour, const std::string& content) {
    return createScrollLabel(size, colour, content, "Arial", 12);
}

bool ScrollingText::initScrollLabel(Size size, Color4 colour, const std::string& content, const std::string& fontName,
                                   float fontSize) {
    if (size.width <= 10 || size.height <= 10) return false;
    initColor(colour, size.width, size.height);
    overflowLimit = 100;
    label = Label::create(content, fontName, fontSize, Size(size.width - 10, 0), TextAlign::Left, VerticalAlign::Top);
    label->setAnchorPoint({0, 0});
    scrollView = ScrollView::create(Size(size.width - 10, size.height - 10));
    scrollView->setDirection(ScrollDirection::Vertical);
    scrollView->setContainer(label);
    scrollView->setContentOffset(Vec2(0, visibleHeight() - label->contentSize().height));
    scrollView->setPosition(5, 5);
    addChild(scrollView, 1);
    return true;
}

void ScrollingText::addString(const std::string& line) {
    std::string text = label->string();
    if (label->contentSize().height > visibleHeight() + overflowLimit) {
        size_t nl = text.find('\n');
        text = nl == std::string::npos ? std::string() : text.substr(nl + 1);
    }
    label->setString(text + "\n" + line);
    float d = label->contentSize().height;
    if (contentSize().height > d) scrollView->setContentOffset(Vec2(0, visibleHeight() - d));
    else scrollView->setContentOffset(Vec2(0, 0));
}

void ScrollingText::textChanged() {
    scrollView->setContentOffset(Vec2(0, visibleHeight() - label->contentSize().height));
}

void ScrollingText::changeString(const std::string& text) {
    label->setString(text);
    textChanged();
}

void ScrollingText::setTextColor(Color3 colour) { label->setColor(colour); }
void ScrollingText::setTextFontSize(float size) { label->setFontSize(size); textChanged(); }
void ScrollingText::setTextFontName(const std::string& name) { label->setFontName(name); textChanged(); }
