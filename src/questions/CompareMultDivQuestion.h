// Fill in "<" or ">" between two products (variant 0) or two exact quotients (variant 1);
// the two sides are never equal.
#pragma once
#include <string>

#include "quiz/Question.h"

class CompareMultDivQuestion : public Question {
public:
    CompareMultDivQuestion(Chapter* chapter, int variant);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The line the board shows; what is said asks of the same two sides.
    std::string shownLine() const;
    void createOptions() override;

    int variant;  // 0 products, 1 quotients
    int leftA = 0, leftB = 1, rightA = 0, rightB = 1;
    int answer = 0;  // 1 when the left side is larger (">"), 0 when smaller ("<")
    std::string mulSign, divSign;

private:
    std::string lineWith(const char* between) const;
};
