#include "questions/CrossedEquations.h"

#include "base/Color.h"
#include "questions/QuestionPanel.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {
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

int CrossedEquations::hiddenNumber() const {
    switch (hiddenIndex) {
        case 0: return rowFirst;
        case 1: return columnResult;
        case 2: return rowResult;
        default: return columnFirst;
    }
}

void CrossedEquations::draw(Node* panel, const std::string& sign) const {
    float mid = panel->contentSize().height / 2;
    addNumberBox(panel, rowFirst, hiddenIndex == 0, 210, mid);
    addPanelLabel(panel, sign, kTextSize, 290, mid);
    addBox(panel, "box2.png", 370, mid);  // the shared number, never shown
    addPanelLabel(panel, "=", kTextSize, 450, mid);
    addNumberBox(panel, rowResult, hiddenIndex == 2, 530, mid);
    addNumberBox(panel, columnFirst, hiddenIndex == 3, 370, mid + 160);
    addPanelLabel(panel, sign, kTextSize, 370, mid + 80);
    addPanelLabel(panel, "=", kTextSize, 370, mid - 80);
    addNumberBox(panel, columnResult, hiddenIndex == 1, 370, mid - 160);
}

Utterance CrossedEquations::spoken(const std::string& signWord) const {
    Utterance said;
    auto number = [&said, this](int value, int index) {
        if (hiddenIndex == index) said.missingNumber();
        else said.number(value);
    };
    said.phrase("say_crossed");
    number(rowFirst, 0);
    said.word(signWord).word("the_box").word("equals");
    number(rowResult, 2);
    said.pause();
    number(columnFirst, 3);
    said.word(signWord).word("the_box").word("equals");
    number(columnResult, 1);
    return said.pause().phrase("say_under_question_mark");
}
