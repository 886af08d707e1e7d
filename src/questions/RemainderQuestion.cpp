#include "questions/RemainderQuestion.h"

#include <vector>

#include "common/StringDictionary.h"
#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS_AS("ModQuestion", RemainderQuestion);

// The offsets from the answer of the four numbers offered, in the order they are made,
// for each draw k: the answer is never among the two largest.
constexpr int kRuns[3][4] = {{-1, 0, 1, 2}, {2, -1, 0, 1}, {0, 1, 2, 3}};
}  // namespace

RemainderQuestion::RemainderQuestion(Chapter* chapter)
    : Question(chapter), divSign(g_getString("question_title_div")), divText(g_getString("question_title_divtxt")) {}

void RemainderQuestion::createData() {
    operandA = 10 + randomBelow(99);
    operandB = 2 + randomBelow(8);
    answer = operandA % operandB;
}

std::string RemainderQuestion::shownLine() const {
    return formatText("%d %s %d %s ?", operandA, divSign.c_str(), operandB, divText.c_str());
}

void RemainderQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 70);
}

Utterance RemainderQuestion::spoken() const {
    return Utterance().expression(shownLine());
}

void RemainderQuestion::createOptions() {
    const int* run = kRuns[randomBelow(3)];
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) values.push_back(answer + run[i]);
    buildShuffledNumberOptions(this, values, answer);
}
