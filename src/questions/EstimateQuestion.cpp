#include "questions/EstimateQuestion.h"

#include <utility>

#include "common/StringDictionary.h"
#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS(EstimateQuestion);

constexpr int kOptionStep = 10;
}  // namespace

void EstimateQuestion::createData() {
    operandA = 2 + randomBelow(50);
    operandB = 2 + randomBelow(50);
    int value;
    if (variant == 1) {
        if (operandA < operandB) std::swap(operandA, operandB);
        if ((operandA - operandB) % 5 == 0) operandA += 1;  // equal operands too: the difference becomes 1
        value = operandA - operandB;
    } else {
        if ((operandA + operandB) % 5 == 0) operandB += 1;
        value = operandA + operandB;
    }
    answer = (value + 5) / 10 * 10;
}

void EstimateQuestion::draw() {
    auto panel = addQuestionPanel(this);
    float h = panel->contentSize().height;
    addPrompt(panel.get(), "question_title_estimate", 45, 360, h - 150);
    std::string approximately = g_getString("symbol_approxi");
    const char* format = variant == 1 ? "%d - %d %s ?" : "%d + %d %s ?";
    std::string line = formatText(format, operandA, operandB, approximately.c_str());
    addMiddleLine(panel.get(), line, 70);
}

Utterance EstimateQuestion::spoken() const {
    return Utterance().phrase("question_title_estimate").expression(
        formatText(variant == 1 ? "%d - %d \u2248 ?" : "%d + %d \u2248 ?", operandA, operandB));
}

void EstimateQuestion::createOptions() { buildStandardOptions(this, answer, kOptionStep); }
