#include "questions/GraphAddSubQuestion.h"

#include <string>
#include <utility>

#include "questions/NumberDiagram.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS_AS("GraphAddSubeQuestion", GraphAddSubQuestion);

int drawOperand() { return 2 + randomBelow(20); }
}  // namespace

void GraphAddSubQuestion::createData() {
    operandA = drawOperand();
    operandB = drawOperand();
    if (variant == 0) {
        total = operandA + operandB;
    } else if (variant == 1) {
        if (operandA < operandB) std::swap(operandA, operandB);
        total = operandA - operandB;
    } else if (variant == 2) {
        operandC = drawOperand();
        total = operandA + 2 * operandB + operandC;
    }
    hiddenIndex = randomBelow(3);
}

int GraphAddSubQuestion::askedNumber() const {
    if (variant == 2) return total;
    return hiddenIndex == 0 ? operandA : hiddenIndex == 1 ? operandB : total;
}

void GraphAddSubQuestion::draw() {
    auto panel = addQuestionPanel(this);
    Size plate = panel->contentSize();
    if (variant == 2) {
        Sprite* diagram = addPanelPicture(panel.get(), "graphaddsub2.png", plate.width / 2, plate.height / 2);
        float top = diagram->contentSize().height - 56;
        addPanelLabel(diagram, std::to_string(operandA), 40, 52, top);
        addPanelLabel(diagram, std::to_string(operandB), 40, 250, top);
        addPanelLabel(diagram, std::to_string(operandC), 40, 448, top);
        return;
    }
    addNumberDiagram(panel.get(), variant == 1 ? "-" : "+", {operandA, operandB, total}, hiddenIndex);
}

Utterance GraphAddSubQuestion::spoken() const {
    // The picture's two sums, the middle number in both: "18 plus 3, and 3 plus 11".
    if (variant == 2)
        return Utterance().phrase("say_add_picture").number(operandA).word("plus").number(operandB).pause().word("and")
            .number(operandB).word("plus").number(operandC);
    auto shown = [this](int i, int v) { return i == hiddenIndex ? std::string("?") : std::to_string(v); };
    return Utterance().expression(shown(0, operandA) + (variant == 1 ? " - " : " + ") + shown(1, operandB) + " = " +
                                  shown(2, total));
}

void GraphAddSubQuestion::createOptions() { buildStandardOptions(this, askedNumber()); }
