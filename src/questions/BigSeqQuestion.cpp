#include "questions/BigSeqQuestion.h"

#include <string>
#include <vector>

#include "questions/FitText.h"
#include "questions/NumberSequenceText.h"
#include "questions/QuestionPanel.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

REGISTER_QUESTION_CLASS(BigSeqQuestion);

const BigSequence kBigSequences[kBigSequenceCount] = {
    {21, 20, 18, 15, 11, 6},     // take away 1, 2, 3, ...
    {1, 2, 4, 7, 12, 20},        // add 1, 2, 3, 5, 8: each gap is the two before added
    {1, 2, 2, 4, 8, 32},         // each term is the two before multiplied
    {1, 4, 7, 10, 13, 16},       // add 3
    {1, 3, 3, 9, 27, 243},       // each term is the two before multiplied
    {2, 2, 4, 6, 10, 16},        // each term is the two before added
    {2, 6, 10, 14, 18, 22},      // add 4
    {8, 16, 24, 32, 40, 48},     // add 8
    {7, 14, 21, 28, 35, 42},     // add 7
    {1, 1, 2, 3, 5, 8},          // each term is the two before added
    {128, 64, 32, 16, 8, 4},     // halve
    {4, 2, 4, 3, 4, 4},          // 4 between 2, 3, 4
    {1, 3, 2, 4, 3, 5},          // up 2, down 1
};

void BigSeqQuestion::createData() {
    if (variant >= 0 && variant < kBigSequenceCount) terms = kBigSequences[variant];
}

void BigSeqQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), sequenceText(std::vector<int>(terms.begin(), terms.end()), 5), 48);
}

Utterance BigSeqQuestion::spoken() const {
    return Utterance().phrase("say_what_next").expression(sequenceText(std::vector<int>(terms.begin(), terms.end()), 5));
}

void BigSeqQuestion::createOptions() {
    answer = terms[5];
    buildShiftedRunOptions(this, answer, -1, 1, 2);
}
