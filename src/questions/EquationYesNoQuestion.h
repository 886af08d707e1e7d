// Is a product equal to a quotient? Half of the time the quotient is made equal to the
// product; otherwise it is drawn from 10..19 and only equal by chance.
#pragma once
#include <string>

#include "quiz/Question.h"

class EquationYesNoQuestion : public Question {
public:
    explicit EquationYesNoQuestion(Chapter* chapter);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The line the board shows, which is also what is said.
    std::string shownLine() const;
    void createOptions() override;

    int factorA = 0, factorB = 0, dividend = 0, divisor = 1;
    bool isTrue = false;
    std::string mulSign, divSign;
};
