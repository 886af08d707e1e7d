// Fill in "<" or ">" between two small sums (variant 0) or differences (variant 1); the
// two sides are never equal.
#pragma once
#include <string>
#include "quiz/Question.h"

class CompareQuestion : public Question {
public:
    CompareQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The line the board shows; what is said asks of the same two sides.
    std::string shownLine() const;
    void createOptions() override;

    int variant;  // 0 sums, 1 differences
    int leftA = 0, leftB = 0, rightA = 0, rightB = 0;
    int answer = 0;  // 1 when the left side is larger (">"), 0 when smaller ("<")

private:
    std::string lineWith(const char* between) const;
};
