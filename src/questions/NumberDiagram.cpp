/*
 * Places the diagram picture on the panel and writes the sign and three numbers as its children,
 * at positions measured from the picture's own size. Nothing is calculated here: the caller
 * supplies a result that fits the sign.
 */
#include "questions/NumberDiagram.h"

#include "questions/QuestionPanel.h"

namespace {
constexpr float kSignSize = 45;
constexpr float kNumberSize = 40;
constexpr float kEdge = 66;       // the places' distance from the top and bottom edges
constexpr float kSideEdge = 80;   // the top places' distance from the sides
}  // namespace

void addNumberDiagram(eng::Node* panel, const std::string& sign, const std::array<int, 3>& values, int hiddenIndex) {
    eng::Size plate = panel->contentSize();
    eng::Sprite* diagram = addPanelPicture(panel, "graphaddsub.png", plate.width / 2, plate.height / 2);
    eng::Size size = diagram->contentSize();
    // Values {3, 4, 7} with hiddenIndex 1 read "3", "?" and "7".
    auto shown = [&](int index) { return index == hiddenIndex ? std::string("?") : std::to_string(values[index]); };
    addPanelLabel(diagram, sign, kSignSize, size.width / 2, size.height - kEdge);
    addPanelLabel(diagram, shown(0), kNumberSize, kSideEdge, size.height - kEdge);
    addPanelLabel(diagram, shown(1), kNumberSize, size.width - kSideEdge, size.height - kEdge);
    addPanelLabel(diagram, shown(2), kNumberSize, size.width / 2, kEdge);
}
