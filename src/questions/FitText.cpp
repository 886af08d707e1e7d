#include "questions/FitText.h"

eng::Label* fitToWidth(eng::Label* label, float room) {
    if (!label) return label;
    float width = label->contentSize().width;
    if (width > room) label->setScale(room / width);
    return label;
}
