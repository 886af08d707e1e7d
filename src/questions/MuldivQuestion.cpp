/*
 * Draws two operands at random, keeps the result as answer and shows and speaks the same line of
 * text. createData must run before the other methods, which read its numbers. Variant 1 divides;
 * any other value multiplies.
 */
#include "questions/MuldivQuestion.h"

#include "common/StringDictionary.h"
#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS(MuldivQuestion);

constexpr int kOptionStep = 10;
}  // namespace

MuldivQuestion::MuldivQuestion(Chapter* chapter, int variant)
    : Question(chapter),
      mulSign(g_getString("question_title_mul")),
      divSign(g_getString("question_title_div")),
      variant(variant) {}

void MuldivQuestion::createData() {
    if (variant == 1) {
        // The quotient is drawn first, so the division always comes out exact.
        answer = 10 + randomBelow(40);
        operandB = 2 + randomBelow(8);
        // With answer 12 and operandB 7 the dividend is 84, shown as 84 divided by 7.
        operandA = operandB * answer;
        return;
    }
    operandA = 10 + randomBelow(40);
    operandB = 2 + randomBelow(8);
    answer = operandA * operandB;
}

std::string MuldivQuestion::shownLine() const {
    // This test has to match the one in createData, or the sign would not fit the numbers drawn.
    const std::string& sign = variant == 1 ? divSign : mulSign;
    return formatText("%d %s %d = ?", operandA, sign.c_str(), operandB);
}

void MuldivQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addMiddleLine(panel.get(), shownLine(), 70);
}

Utterance MuldivQuestion::spoken() const {
    return Utterance().expression(shownLine());
}

void MuldivQuestion::createOptions() { buildStandardOptions(this, answer, kOptionStep); }
