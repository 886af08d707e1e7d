#include "questions/LongAddSubQuestion.h"

#include "questions/QuestionPanel.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(LongAddSubQuestion);

// The spacing of each text is part of it: it is shown as written.
const LongExpression kLongExpressions[kLongExpressionCount] = {
    {"19 + 27 + 31 + 13", 90},
    {"100 - 81 - 19", 0},
    {"99 - 98 + 97 - 96", 2},
    {"2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11", 65},
    {"35 - 24 + 26", 37},
    {"26 - 24 + 18 -14", 6},
    {"100 - 20 + 16 + 20 - 16 + 20", 120},
    {"31 + 32 + 33 + 34", 130},
    {"15 - 16 + 17 - 18 + 19 - 20 + 21", 18},
    {"2 + 4 + 6 + 10 + 12 + 14", 48},
    {"1 + 2 + 3 + 4 + 5 + 6 +...+ 100", 5050},
    {"1 + 2 + 3 + 4 +...+ 10", 55},
    {"25 + 18 - 15 + 2", 30},
    {"21 - 25 + 29 - 5", 20},
    {"17 + 15 - 14 + 3 -1", 20},
    {"13 -66 + 87 + 46", 80},
    {"19 + 29 + 39 + 9 + 4", 100},
    {"1 + 3 + 5 + 7 + 9 + 11", 36},
    {"54 - 50 + 44 - 40 + 34 - 30", 12},
    {"2 + 20 + 200 + 2000 + 20000 + 200000 + 2", 222224},
};

void LongAddSubQuestion::createData() {
    if (expressionIndex < 0 || expressionIndex >= kLongExpressionCount) return;
    expression = kLongExpressions[expressionIndex].text;
    answer = kLongExpressions[expressionIndex].answer;
}

void LongAddSubQuestion::draw() {
    auto panel = addQuestionPanel(this);
    auto label = eng::Label::create(expression + " = ?", "Arial", 45, eng::Size(600, 200), eng::TextAlign::Center,
                                    eng::VerticalAlign::Top);
    label->setPosition(360, panel->contentSize().height / 2);
    panel->addChild(label);
}

Utterance LongAddSubQuestion::spoken() const {
    return Utterance().expression(expression + " = ?");
}

void LongAddSubQuestion::createOptions() { buildStandardOptions(this, answer); }
