// Is the equation between two sums (variant 0) or two differences (variant 1) true? The
// right side is made from the left one and, half of the time, pushed off by 1 to 4.
#pragma once
#include <string>
#include "quiz/Question.h"

class EquationQuestion : public Question {
public:
    EquationQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The line the board shows, which is also what is said.
    std::string shownLine() const;
    void createOptions() override;

    int leftA = 0, leftB = 0, rightA = 0, rightB = 0;
    bool isTrue = false;
    int variant;  // 0 sums, 1 differences
};
