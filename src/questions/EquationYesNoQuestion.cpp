#include "questions/EquationYesNoQuestion.h"

#include "common/StringDictionary.h"
#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

REGISTER_QUESTION_CLASS(EquationYesNoQuestion);

EquationYesNoQuestion::EquationYesNoQuestion(Chapter* chapter)
    : Question(chapter), mulSign(g_getString("question_title_mul")), divSign(g_getString("question_title_div")) {}

void EquationYesNoQuestion::createData() {
    factorA = 1 + randomBelow(10);
    factorB = 1 + randomBelow(10);
    bool quotientByChance = randomBelow(2) == 1;
    divisor = 3 + randomBelow(7);
    dividend = quotientByChance ? divisor * (10 + randomBelow(10)) : factorA * factorB * divisor;
    isTrue = factorA * factorB == dividend / divisor;
}

std::string EquationYesNoQuestion::shownLine() const {
    return formatText("( %d %s %d )  =  ( %d %s %d )", factorA, mulSign.c_str(), factorB, dividend, divSign.c_str(),
                      divisor);
}

void EquationYesNoQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 60);
}

Utterance EquationYesNoQuestion::spoken() const {
    return Utterance().expression(shownLine());
}

void EquationYesNoQuestion::createOptions() { buildTrueFalseOptions(this, isTrue); }
