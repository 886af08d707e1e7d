#include "questions/CompareMultDivQuestion.h"

#include "common/StringDictionary.h"
#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

REGISTER_QUESTION_CLASS(CompareMultDivQuestion);

CompareMultDivQuestion::CompareMultDivQuestion(Chapter* chapter, int variant)
    : Question(chapter),
      variant(variant),
      mulSign(g_getString("question_title_mul")),
      divSign(g_getString("question_title_div")) {}

void CompareMultDivQuestion::createData() {
    if (variant == 0) {
        leftA = 1 + randomBelow(20);
        leftB = 1 + randomBelow(10);
        rightA = 1 + randomBelow(10);
        rightB = 1 + randomBelow(20);
        if (leftA * leftB == rightA * rightB) rightB += 1;
        answer = leftA * leftB > rightA * rightB ? 1 : 0;
    } else if (variant == 1) {
        // Each dividend is its divisor times a drawn quotient, so both divisions are exact.
        leftB = 1 + randomBelow(10);
        int leftQuotient = 1 + randomBelow(10);
        rightB = 1 + randomBelow(10);
        int rightQuotient = 1 + randomBelow(10);
        leftA = leftB * leftQuotient;
        rightA = rightB * rightQuotient;
        if (leftQuotient == rightQuotient) rightA += rightB;
        answer = leftQuotient > rightA / rightB ? 1 : 0;
    }
}

std::string CompareMultDivQuestion::shownLine() const { return lineWith("?"); }

std::string CompareMultDivQuestion::lineWith(const char* between) const {
    const char* sign = variant == 1 ? divSign.c_str() : mulSign.c_str();
    return formatText("( %d %s %d )  %s  ( %d %s %d )", leftA, sign, leftB, between, rightA, sign, rightB);
}

void CompareMultDivQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 60);
}

// The sides are never equal and only "<" and ">" are offered: it asks "bigger or smaller".
Utterance CompareMultDivQuestion::spoken() const { return Utterance().expression(lineWith(kSaidBiggerOrSmaller)); }

void CompareMultDivQuestion::createOptions() { buildLessGreaterOptions(this, answer); }
