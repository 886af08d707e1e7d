#include "questions/GraphMultDivQuestion.h"

#include "common/StringDictionary.h"
#include "questions/NumberDiagram.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(GraphMultDivQuestion);

GraphMultDivQuestion::GraphMultDivQuestion(Chapter* chapter, int variant)
    : Question(chapter),
      variant(variant),
      mulSign(g_getString("question_title_mul")),
      divSign(g_getString("question_title_div")) {}

void GraphMultDivQuestion::createData() {
    if (variant == 0) {
        topLeft = 10 + randomBelow(40);
        topRight = 2 + randomBelow(8);
        bottom = topLeft * topRight;
    } else if (variant == 1) {
        // The quotient is drawn first, so the division always comes out exact.
        bottom = 10 + randomBelow(40);
        topRight = 2 + randomBelow(8);
        topLeft = topRight * bottom;
    }
    hiddenIndex = randomBelow(3);
}

int GraphMultDivQuestion::hiddenNumber() const {
    return hiddenIndex == 0 ? topLeft : hiddenIndex == 1 ? topRight : bottom;
}

void GraphMultDivQuestion::draw() {
    auto panel = addQuestionPanel(this);
    if (variant != 0 && variant != 1) return;
    addNumberDiagram(panel.get(), variant == 1 ? divSign : mulSign, {topLeft, topRight, bottom}, hiddenIndex);
}

Utterance GraphMultDivQuestion::spoken() const {
    auto shown = [this](int i, int v) { return i == hiddenIndex ? std::string("?") : std::to_string(v); };
    const std::string& sign = variant == 1 ? divSign : mulSign;
    return Utterance().expression(shown(0, topLeft) + " " + sign + " " + shown(1, topRight) + " = " + shown(2, bottom));
}

void GraphMultDivQuestion::createOptions() { buildStandardOptions(this, hiddenNumber()); }
