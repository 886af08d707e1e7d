// A number diagram with one number hidden: A + B or A - B above their result (variants 0
// and 1), or three numbers whose neighbours add up twice down to A + 2B + C (variant 2).
#pragma once
#include "quiz/Question.h"

class GraphAddSubQuestion : public Question {
public:
    GraphAddSubQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // The number the child is asked for: the hidden one, or the total of variant 2.
    int askedNumber() const;

    int variant;  // 0 sum, 1 difference, 2 three-number diagram
    int operandA = 0, operandB = 0, total = 0;
    int hiddenIndex = 0;  // 0 operandA, 1 operandB, 2 total
    int operandC = 0;
};
