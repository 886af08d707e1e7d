/*
 * Draws a small number and a two-digit factor, shows the small number on the board and offers the
 * product among three wrong values. createData has to run first, because the shown line, the
 * speech and the options are all built from its fields.
 */
#include "questions/WhichIsMultQuestion.h"

#include <vector>

#include "common/StringDictionary.h"
#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(WhichIsMultQuestion);

WhichIsMultQuestion::WhichIsMultQuestion(Chapter* chapter)
    : Question(chapter), multipleText(g_getString("question_title_multxt")) {}

void WhichIsMultQuestion::createData() {
    // The smallest answer is 10 * 3 = 30, the largest 19 * 9 = 171.
    factor = 10 + randomBelow(10);
    base = 3 + randomBelow(7);
    answer = factor * base;
}

std::string WhichIsMultQuestion::shownLine() const {
    return formatText("%d %s", base, multipleText.c_str());
}

void WhichIsMultQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 70);
}

Utterance WhichIsMultQuestion::spoken() const {
    return Utterance().expression(shownLine());
}

void WhichIsMultQuestion::createOptions() {
    // With base 7 and factor 12 the answer is 84; for k == 2 values[3] becomes 90, one short of
    // the next multiple, 91.
    int k = randomBelow(3);
    std::vector<int> values = standardOptionValues(answer, k);
    // A + 3 would be the next multiple of 3; one below the next multiple never is one.
    if (k == 2) values[3] = answer + base - 1;
    buildShuffledNumberOptions(this, values, answer);
}
