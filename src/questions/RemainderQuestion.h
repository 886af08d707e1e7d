// The remainder of a division of 10..108 by 2..9. The answer is offered as the smallest
// or the second smallest of four consecutive numbers.
#pragma once
#include <string>

#include "quiz/Question.h"

class RemainderQuestion : public Question {
public:
    explicit RemainderQuestion(Chapter* chapter);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The line the board shows, which is also what is said.
    std::string shownLine() const;
    void createOptions() override;

    std::string divSign, divText;
    int operandA = 0;  // the dividend
    int operandB = 1;  // the divisor
    int answer = 0;    // the remainder
};
