#include "questions/EquationQuestion.h"

#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

namespace {
REGISTER_QUESTION_CLASS(EquationQuestion);

// How far the right side is off: 0 for a true equation, 1..4 for a false one.
int drawOffset(bool& isTrue) {
    isTrue = randomBelow(2) != 1;
    return isTrue ? 0 : 1 + randomBelow(4);
}
}  // namespace

void EquationQuestion::createData() {
    if (variant == 0) {
        leftA = 1 + randomBelow(10);
        leftB = 1 + randomBelow(10);
        int t = 1 + randomBelow(leftA);
        rightA = leftA - t;
        int e = drawOffset(isTrue);
        rightB = leftB + t + e;
    } else if (variant == 1) {
        leftA = 1 + randomBelow(10);
        int x = randomBelow(10);
        leftB = x + 1;
        if (x >= leftA) {
            leftB = leftA;
            leftA = x + 1;
        }
        int t = 1 + randomBelow(10);
        rightB = leftB + t;
        int e = drawOffset(isTrue);
        rightA = leftA + t + e;
    }
}

std::string EquationQuestion::shownLine() const {
    const char* format = variant == 1 ? "( %d - %d )  =  ( %d - %d )" : "( %d + %d )  =  ( %d + %d )";
    return formatText(format, leftA, leftB, rightA, rightB);
}

void EquationQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 60);
}

Utterance EquationQuestion::spoken() const {
    return Utterance().expression(shownLine());
}

void EquationQuestion::createOptions() { buildTrueFalseOptions(this, isTrue); }
