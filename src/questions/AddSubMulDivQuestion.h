// A line of five numbers and four operators, one of each kind, to work out with
// multiplication and division before addition and subtraction. Every division in it
// comes out exact.
#pragma once
#include <array>
#include <string>

#include "quiz/Question.h"

class AddSubMulDivQuestion : public Question {
public:
    explicit AddSubMulDivQuestion(Chapter* chapter);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::array<int, 5> numbers{};
    std::string operators;  // four of "+", "-", "*", "/"
    int answer = 0;
    std::string mulSign, divSign;
};
