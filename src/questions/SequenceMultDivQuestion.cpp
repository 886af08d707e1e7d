#include "questions/SequenceMultDivQuestion.h"

#include <algorithm>

#include "questions/FitText.h"
#include "questions/NumberSequenceText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

REGISTER_QUESTION_CLASS(SequenceMultDivQuestion);

void SequenceMultDivQuestion::createData() {
    terms.clear();
    int term = 1 + randomBelow(5);
    int ratio = 3 + randomBelow(7);
    for (int i = 0; i < 4; ++i, term *= ratio) terms.push_back(term);
    if (variant == 1) std::reverse(terms.begin(), terms.end());
    hiddenIndex = randomBelow(4);
}

void SequenceMultDivQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), sequenceText(terms, hiddenIndex), 65);
}

Utterance SequenceMultDivQuestion::spoken() const {
    return Utterance().phrase("say_missing_number").expression(sequenceText(terms, hiddenIndex));
}

void SequenceMultDivQuestion::createOptions() { buildShiftedRunOptions(this, terms[hiddenIndex], -10, 10, 20); }
