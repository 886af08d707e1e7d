// A plain two-number sum (variant 0) or difference (variant 1) of numbers from 2 to 51.
#pragma once
#include <string>
#include "quiz/Question.h"

class AddSubQuestion : public Question {
public:
    AddSubQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The line the board shows, which is also what is said.
    std::string shownLine() const;
    void createOptions() override;

    int operandA = 0, operandB = 0, answer = 0;
    int variant;  // 0 sum, 1 difference
};
