#include "questions/MulDivQuestion.h"

#include "common/StringDictionary.h"
#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS_AS("MuldivQuestion", MulDivQuestion);

constexpr int kOptionStep = 10;
}  // namespace

MulDivQuestion::MulDivQuestion(Chapter* chapter, int variant)
    : Question(chapter),
      mulSign(g_getString("question_title_mul")),
      divSign(g_getString("question_title_div")),
      variant(variant) {}

void MulDivQuestion::createData() {
    if (variant == 1) {
        // The quotient is drawn first, so the division always comes out exact.
        answer = 10 + randomBelow(40);
        operandB = 2 + randomBelow(8);
        operandA = operandB * answer;
        return;
    }
    operandA = 10 + randomBelow(40);
    operandB = 2 + randomBelow(8);
    answer = operandA * operandB;
}

std::string MulDivQuestion::shownLine() const {
    const std::string& sign = variant == 1 ? divSign : mulSign;
    return formatText("%d %s %d = ?", operandA, sign.c_str(), operandB);
}

void MulDivQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 70);
}

Utterance MulDivQuestion::spoken() const {
    return Utterance().expression(shownLine());
}

void MulDivQuestion::createOptions() { buildStandardOptions(this, answer, kOptionStep); }
