#include "questions/TwoEquationQuestion.h"

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(TwoEquationQuestion);

void TwoEquationQuestion::createData() {
    rowFirst = 1 + randomBelow(9);
    columnFirst = 1 + randomBelow(9);
    shared = 1 + randomBelow(9);
    rowSum = rowFirst + shared;
    columnSum = columnFirst + shared;
    hiddenIndex = randomBelow(4);
}

CrossedEquations TwoEquationQuestion::cross() const {
    return {rowFirst, rowSum, columnFirst, columnSum, hiddenIndex};
}

int TwoEquationQuestion::hiddenNumber() const { return cross().hiddenNumber(); }

void TwoEquationQuestion::draw() {
    auto panel = addQuestionPanel(this);
    cross().draw(panel.get(), "+");
}

Utterance TwoEquationQuestion::spoken() const {
    return cross().spoken("plus");
}

void TwoEquationQuestion::createOptions() { buildStandardOptions(this, hiddenNumber()); }
