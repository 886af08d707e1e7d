// Estimate a sum (variant 0) or a difference (variant 1) of two numbers 2..51 to the
// nearest ten. The exact value is never a multiple of 5, so the rounding has no tie.
#pragma once
#include "quiz/Question.h"

class EstimateQuestion : public Question {
public:
    EstimateQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int operandA = 0, operandB = 0;
    int answer = 0;  // the rounded result
    int variant;     // 0 sum, 1 difference
};
