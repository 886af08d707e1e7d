// Two crossed sums that share a term never shown: rowFirst + shared = rowSum across and
// columnFirst + shared = columnSum down. One of the four other numbers is hidden; the
// child finds the shared term from the complete sum and uses it in the other.
#pragma once
#include "questions/CrossedEquations.h"
#include "quiz/Question.h"

class TwoEquationQuestion : public Question {
public:
    explicit TwoEquationQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // The hidden number: 0 rowFirst, 1 columnSum, 2 rowSum, 3 columnFirst.
    int hiddenNumber() const;
    CrossedEquations cross() const;

    int rowFirst = 0, columnFirst = 0, shared = 0, rowSum = 0, columnSum = 0;
    int hiddenIndex = 0;
};
