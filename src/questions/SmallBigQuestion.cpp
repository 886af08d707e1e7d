/*
 * Builds the numbers outwards from the answer: first the two bounds around it, then candidates
 * beyond each bound, so that only the answer fits between them. draw and spoken follow variant for
 * the direction, and createOptions offers the stored candidates.
 */
#include "questions/SmallBigQuestion.h"

#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SixNumberOptions.h"
#include "quiz/Curriculum.h"

REGISTER_QUESTION_CLASS(SmallBigQuestion);

void SmallBigQuestion::createData() {
    answer = 15 + randomBelow(80);
    // lowBound falls in 10..answer - 1 and highBound in answer + 1..100. As lowBound is at least
    // 10, the draw for below1 has a positive range, below1 is at least 5 and below2 at least 0.
    lowBound = answer - 1 - randomBelow(answer - 10);
    highBound = answer + 1 + randomBelow(100 - answer);
    int below1 = lowBound - 1 - randomBelow(lowBound - 5);
    int below2 = below1 - 1 - randomBelow(5);
    int above1 = highBound + 1 + randomBelow(3);
    int above2 = above1 + 1 + randomBelow(3);
    int above3 = above2 + 1 + randomBelow(3);
    numbers = {below1, below2, answer, above1, above2, above3};
}

void SmallBigQuestion::draw() {
    auto panel = addQuestionPanel(this);
    std::string text = variant == 1 ? formatText("%d  >  ?  >  %d ", highBound, lowBound)
                                    : formatText("%d  <  ?  <  %d ", lowBound, highBound);
    addMiddleLine(panel.get(), text, 70);
}

Utterance SmallBigQuestion::spoken() const {
    bool falling = variant == 1;
    // The bounds are spoken in the order in which they are printed.
    return Utterance().phrase("say_between").number(falling ? highBound : lowBound).word("and").number(falling ? lowBound : highBound);
}

void SmallBigQuestion::createOptions() { buildSixNumberOptions(this, numbers, answer); }
