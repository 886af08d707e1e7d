// One product (variant 0: 10..49 times 2..9) or one exact quotient (variant 1: a product
// of that kind divided by its one-digit factor) to work out; the four answers offered are
// ten apart.
#pragma once
#include <string>

#include "quiz/Question.h"

class MulDivQuestion : public Question {
public:
    MulDivQuestion(Chapter* chapter, int variant);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The line the board shows, which is also what is said.
    std::string shownLine() const;
    void createOptions() override;

    std::string mulSign, divSign;
    int operandA = 0, operandB = 0, answer = 0;
    int variant;  // 0 multiplication, 1 division
};
