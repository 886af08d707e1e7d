#include "questions/SequenceQuestion.h"

#include "questions/FitText.h"
#include "questions/NumberSequenceText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

REGISTER_QUESTION_CLASS(SequenceQuestion);

void SequenceQuestion::createData() {
    terms.clear();
    if (variant == 0 || variant == 1) {
        int first = variant == 0 ? 1 + randomBelow(99) : 50 + randomBelow(50);
        int step = 3 + randomBelow(7);
        if (variant == 1) step = -step;
        for (int i = 0; i < 4; ++i) terms.push_back(first + i * step);
    }
    hiddenIndex = randomBelow(4);
}

void SequenceQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), sequenceText(terms, hiddenIndex), 65);
}

Utterance SequenceQuestion::spoken() const {
    return Utterance().phrase("say_missing_number").expression(sequenceText(terms, hiddenIndex));
}

void SequenceQuestion::createOptions() {
    int hidden = hiddenIndex < static_cast<int>(terms.size()) ? terms[hiddenIndex] : 0;
    buildShiftedRunOptions(this, hidden, -1, 1, 2);
}
