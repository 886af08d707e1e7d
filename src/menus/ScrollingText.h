// A rectangle of a given size and colour showing a long text, wrapped to its width, in a
// vertically scrolling view the player can drag. It can also work as a log: addString
// appends lines and drops the oldest once the text grows well past the visible height.
#pragma once
#include <string>

#include "scene/Label.h"
#include "scene/Layer.h"
#include "ui/ScrollView.h"

class ScrollingText : public eng::ColorLayer {
public:
    static eng::Ptr<ScrollingText> createScrollLabel(eng::Size size, eng::Color4 colour, const std::string& content,
                                                    const std::string& fontName, float fontSize);
    static eng::Ptr<ScrollingText> createScrollLabel(eng::Size size, eng::Color4 colour, const std::string& content);
    bool initScrollLabel(eng::Size size, eng::Color4 colour, const std::string& content,
                         const std::string& fontName, float fontSize);

    void addString(const std::string& line);
    void changeString(const std::string& text);
    void setTextColor(eng::Color3 colour);
    void setTextFontSize(float size);
    void setTextFontName(const std::string& name);
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "wScrollLabel"; }

    eng::Label* getLabel() const { return label.get(); }
    void setLabel(eng::Label* l) { label = eng::Ptr<eng::Label>(l); }
    eng::ScrollView* getScrollView() const { return scrollView.get(); }
    void setScrollView(eng::ScrollView* v) { scrollView = eng::Ptr<eng::ScrollView>(v); }

private:
    float visibleHeight() const { return contentSize().height - 10; }
    void textChanged();  // the label's size follows its text; so does the scroll range

    eng::Ptr<eng::Label> label;
    eng::Ptr<eng::ScrollView> scrollView;
    float overflowLimit = 100;
};
