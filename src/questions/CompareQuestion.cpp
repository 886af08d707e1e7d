#include "questions/CompareQuestion.h"

#include <utility>

#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

REGISTER_QUESTION_CLASS(CompareQuestion);

void CompareQuestion::createData() {
    if (variant == 0) {
        leftA = randomBelow(20);
        leftB = randomBelow(20);
        rightA = randomBelow(20);
        rightB = randomBelow(20);
        if (leftA + leftB == rightA + rightB) rightB += 1;
        answer = leftA + leftB > rightA + rightB ? 1 : 0;
    } else if (variant == 1) {
        // Each side subtracts the smaller number from the larger, so no difference is negative.
        leftA = randomBelow(20);
        leftB = randomBelow(20);
        if (leftB > leftA) std::swap(leftA, leftB);
        rightA = randomBelow(20);
        rightB = randomBelow(20);
        if (rightB > rightA) std::swap(rightA, rightB);
        if (leftA - leftB == rightA - rightB) rightA += 1;
        answer = leftA - leftB > rightA - rightB ? 1 : 0;
    }
}

std::string CompareQuestion::shownLine() const {
    const char* format = variant == 1 ? "( %d - %d )  ?  ( %d - %d )" : "( %d + %d )  ?  ( %d + %d )";
    return formatText(format, leftA, leftB, rightA, rightB);
}

void CompareQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 60);
}

Utterance CompareQuestion::spoken() const {
    return Utterance().expression(shownLine());
}

void CompareQuestion::createOptions() { buildLessGreaterOptions(this, answer); }
