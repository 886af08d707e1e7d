// The plain buttons of the grown-ups' screens: a flat coloured box with a word on it,
// darker while pressed. Parents' screens need no drawn pictures, and words stay in the
// dictionary (or are a child's name or a digit).
#pragma once
#include <string>

#include "scene/Layer.h"
#include "ui/Menu.h"

class ParentButton : public eng::MenuItem {
public:
    // `text` is shown as given: callers pass g_getString(key), a name or a digit.
    static eng::Ptr<ParentButton> create(const std::string& text, eng::Size size, eng::Color3 fill,
                                         Callback cb, float textSize = 40);
    void setText(const std::string& text);
    void setFill(eng::Color3 fill);
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    std::string dumpText() const override { return text_; }

private:
    void refresh();
    eng::Ptr<eng::ColorLayer> box_;
    eng::Ptr<eng::Node> word_;
    std::string text_;
    eng::Color3 fill_;
    float textSize_ = 40;
};

// The colours the grown-ups' screens use: white text on each fill, and the grey as text on
// the panel, at 4.5:1 or more.
namespace parentcolors {
constexpr eng::Color3 panel{250, 246, 236}, ink{40, 44, 56}, blue{44, 106, 176}, green{40, 130, 78},
    red{196, 64, 56}, grey{104, 110, 121}, light{222, 226, 234}, orange{236, 146, 48};
}
