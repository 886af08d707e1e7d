#include "questions/TwoEquationQuestion.h"

#include <string>

#include "base/Color.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
const QuestionRegistrar registrar("TwoEquationQuestion",
                                  [](Chapter* c, int) { return std::make_unique<TwoEquationQuestion>(c); });

constexpr float kTextSize = 45;
// The boxes are drawn for the 60-unit counting grid; here they stand 80 apart and carry
// two-digit numbers of size 45, so they are shown larger, their numbers at full size.
constexpr float kBoxScale = 1.4f;

Sprite* addBox(Node* panel, const char* frame, float x, float y) {
    Sprite* box = addPanelPicture(panel, frame, x, y);
    box->setScale(kBoxScale);
    return box;
}

// A number box: "box1.png" with the number, or "box2.png" with "?" when hidden.
void addNumberBox(Node* panel, int value, bool hidden, float x, float y) {
    Sprite* box = addBox(panel, hidden ? "box2.png" : "box1.png", x, y);
    Size size = box->contentSize();
    Label* text = addPanelLabel(box, hidden ? "?" : std::to_string(value), kTextSize, size.width / 2, size.height / 2);
    text->setScale(1 / kBoxScale);
    text->setColor(colors::black);
}
}  // namespace

void TwoEquationQuestion::createData() {
    rowFirst = 1 + randomBelow(9);
    columnFirst = 1 + randomBelow(9);
    shared = 1 + randomBelow(9);
    rowSum = rowFirst + shared;
    columnSum = columnFirst + shared;
    hiddenIndex = randomBelow(4);
}

int TwoEquationQuestion::hiddenNumber() const {
    switch (hiddenIndex) {
        case 0: return rowFirst;
        case 1: return columnSum;
        case 2: return rowSum;
        default: return columnFirst;
    }
}

void TwoEquationQuestion::draw() {
    auto panel = addQuestionPanel(this);
    float y0 = panel->contentSize().height / 2;
    addNumberBox(panel.get(), rowFirst, hiddenIndex == 0, 210, y0);
    addPanelLabel(panel.get(), "+", kTextSize, 290, y0);
    addBox(panel.get(), "box2.png", 370, y0);  // the shared term, never shown
    addPanelLabel(panel.get(), "=", kTextSize, 450, y0);
    addNumberBox(panel.get(), rowSum, hiddenIndex == 2, 530, y0);
    addNumberBox(panel.get(), columnFirst, hiddenIndex == 3, 370, y0 + 160);
    addPanelLabel(panel.get(), "+", kTextSize, 370, y0 + 80);
    addPanelLabel(panel.get(), "=", kTextSize, 370, y0 - 80);
    addNumberBox(panel.get(), columnSum, hiddenIndex == 1, 370, y0 - 160);
}

void TwoEquationQuestion::createOptions() { buildStandardOptions(this, hiddenNumber()); }
