// Add up the numbers (0..9) on five boxes scattered on the counting grid.
#pragma once
#include <vector>

#include "quiz/Question.h"

class NumberBallQuestion : public Question {
public:
    explicit NumberBallQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int ballCount = 5;
    std::vector<int> numbers;  // the box numbers
    int answer = 0;            // their sum
};
