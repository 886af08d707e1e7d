#include "questions/FruitRow.h"

#include "questions/QuestionPanel.h"

namespace {
constexpr float kRowTextSize = 52;
}

void addFruitRow(eng::Node* panel, const std::vector<FruitRowItem>& items, const float* xs, float y) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].frame.empty()) addFruitPicture(panel, items[i].frame, xs[i], y, kFruitInRow);
        else addPanelLabel(panel, items[i].text, kRowTextSize, xs[i], y);
    }
}
