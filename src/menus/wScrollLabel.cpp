#include "menus/wScrollLabel.h"

using namespace eng;

Ptr<wScrollLabel> wScrollLabel::createScrollLabel(Size size, Color4 colour, const std::string& content,
                                                  const std::string& fontName, float fontSize) {
    auto w = make<wScrollLabel>();
    if (!w->initScrollLabel(size, colour, content, fontName, fontSize)) return nullptr;
    return w;
}

Ptr<wScrollLabel> wScrollLabel::createScrollLabel(Size size, Color4 colour, const std::string& content) {
    return createScrollLabel(size, colour, content, "Arial", 12);
}

bool wScrollLabel::initScrollLabel(Size size, Color4 colour, const std::string& content, const std::string& fontName,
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

void wScrollLabel::addString(const std::string& line) {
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

void wScrollLabel::textChanged() {
    scrollView->setContentOffset(Vec2(0, visibleHeight() - label->contentSize().height));
}

void wScrollLabel::changeString(const std::string& text) {
    label->setString(text);
    textChanged();
}

void wScrollLabel::setTextColor(Color3 colour) { label->setColor(colour); }
void wScrollLabel::setTextFontSize(float size) { label->setFontSize(size); textChanged(); }
void wScrollLabel::setTextFontName(const std::string& name) { label->setFontName(name); textChanged(); }
