// Which of six different numbers (0..99) is the largest, or the smallest?
#pragma once
#include <vector>

#include "quiz/Question.h"

class BigSmallNumQuestion : public Question {
public:
    BigSmallNumQuestion(Chapter* chapter, bool isMax) : Question(chapter), isMax(isMax) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::vector<int> numbers;  // the six numbers, in button order
    int answer = 0;
    bool isMax;  // true asks for the largest, false for the smallest
};
