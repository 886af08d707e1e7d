// Two crossed multiplications that share a factor never shown: rowFactor x shared =
// rowProduct across and columnFactor x shared = columnProduct down. One of the four other
// numbers is hidden; the child finds the shared factor from the complete equation.
#pragma once
#include <string>

#include "questions/CrossedEquations.h"
#include "quiz/Question.h"

class TwoEquationMulDivQuestion : public Question {
public:
    explicit TwoEquationMulDivQuestion(Chapter* chapter);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // The hidden number: 0 rowFactor, 1 columnProduct, 2 rowProduct, 3 columnFactor.
    int hiddenNumber() const;
    CrossedEquations cross() const;

    int rowFactor = 0, columnFactor = 0, sharedFactor = 0, rowProduct = 0, columnProduct = 0;
    int hiddenIndex = 0;
    std::string mulSign;
};
