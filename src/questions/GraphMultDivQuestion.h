// The number diagram of a product (variant 0: 10..49 times 2..9 above, the product
// below) or of an exact quotient (variant 1: dividend and divisor above, the quotient
// below), with one of the three numbers hidden.
#pragma once
#include <string>

#include "quiz/Question.h"

class GraphMultDivQuestion : public Question {
public:
    GraphMultDivQuestion(Chapter* chapter, int variant);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int hiddenNumber() const;

    int variant;  // 0 multiplication, 1 division
    int topLeft = 0, topRight = 0, bottom = 0;
    int hiddenIndex = 0;  // 0 topLeft, 1 topRight, 2 bottom
    std::string mulSign, divSign;
};
