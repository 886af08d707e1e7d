// Which of six numbers lies between two bounds? Exactly one does: two lie below the lower
// bound and three above the upper one.
#pragma once
#include <vector>

#include "quiz/Question.h"

class SmallBigQuestion : public Question {
public:
    SmallBigQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int lowBound = 0, highBound = 0;
    std::vector<int> numbers;  // the six candidates, in button order
    int answer = 0;
    int variant;  // 0 prints "low < ? < high", 1 prints "high > ? > low"
};
