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

std::string CompareQuestion::shownLine() const { return lineWith("?"); }

std::string CompareQuestion::lineWith(const char* between) const {
    const char* sign = variant == 1 ? "-" : "+";
    return formatText("( %d %s %d )  %s  ( %d %s %d )", leftA, sign, leftB, between, rightA, sign, rightB);
}

void CompareQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 60);
}

// The sides are never equal and only "<" and ">" are offered: it asks "bigger or smaller".
Utterance CompareQuestion::spoken() const { return Utterance().expression(lineWith(kSaidBiggerOrSmaller)); }

void CompareQuestion::createOptions() { buildLessGreaterOptions(this, answer); }
