#include "questions/TwoEquationMulDivQuestion.h"

#include "common/StringDictionary.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(TwoEquationMulDivQuestion);

TwoEquationMulDivQuestion::TwoEquationMulDivQuestion(Chapter* chapter)
    : Question(chapter), mulSign(g_getString("question_title_mul")) {}

void TwoEquationMulDivQuestion::createData() {
    rowFactor = 1 + randomBelow(9);
    columnFactor = 1 + randomBelow(9);
    sharedFactor = 1 + randomBelow(9);
    rowProduct = rowFactor * sharedFactor;
    columnProduct = columnFactor * sharedFactor;
    hiddenIndex = randomBelow(4);
}

CrossedEquations TwoEquationMulDivQuestion::cross() const {
    return {rowFactor, rowProduct, columnFactor, columnProduct, hiddenIndex};
}

int TwoEquationMulDivQuestion::hiddenNumber() const { return cross().hiddenNumber(); }

void TwoEquationMulDivQuestion::draw() {
    auto panel = addQuestionPanel(this);
    cross().draw(panel.get(), mulSign);
}

Utterance TwoEquationMulDivQuestion::spoken() const {
    return cross().spoken("times");
}

void TwoEquationMulDivQuestion::createOptions() { buildStandardOptions(this, hiddenNumber()); }
