// One of twenty fixed long sums and differences, written exactly as they are listed (the
// long ones wrap inside a 600 x 200 box).
#pragma once
#include <string>

#include "quiz/Question.h"

struct LongExpression {
    const char* text;
    int answer;
};

constexpr int kLongExpressionCount = 20;
extern const LongExpression kLongExpressions[kLongExpressionCount];

class LongAddSubQuestion : public Question {
public:
    LongAddSubQuestion(Chapter* chapter, int expressionIndex) : Question(chapter), expressionIndex(expressionIndex) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::string expression;
    int expressionIndex;  // 0..19
    int answer = 0;
};
