#include "questions/FitText.h"

#include "questions/QuestionPanel.h"

namespace {
constexpr float kLineX = 360;  // in the plate's coordinates
}

eng::Label* fitToWidth(eng::Label* label, float room) {
    if (!label) return label;
    float width = label->contentSize().width;
    if (width > room) label->setScale(room / width);
    return label;
}

eng::Label* addMiddleLine(eng::Node* panel, const std::string& text, float size) {
    return fitToWidth(addPanelLabel(panel, text, size, kLineX, panel->contentSize().height / 2));
}
