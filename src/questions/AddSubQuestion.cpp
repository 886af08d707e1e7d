#include "questions/AddSubQuestion.h"

#include <utility>

#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(AddSubQuestion);

void AddSubQuestion::createData() {
    if (variant != 0 && variant != 1) return;
    operandA = 2 + randomBelow(50);
    operandB = 2 + randomBelow(50);
    if (variant == 0) {
        answer = operandA + operandB;
        return;
    }
    if (operandB > operandA) std::swap(operandA, operandB);
    answer = operandA - operandB;
}

std::string AddSubQuestion::shownLine() const {
    return formatText(variant == 1 ? "%d - %d = ?" : "%d + %d = ?", operandA, operandB);
}

void AddSubQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 70);
}

Utterance AddSubQuestion::spoken() const {
    return Utterance().expression(shownLine());
}

void AddSubQuestion::createOptions() { buildStandardOptions(this, answer); }
