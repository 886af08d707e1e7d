// Four terms of a rising (variant 0) or falling (variant 1) sequence with a step of 3 to 9;
// one term is hidden.
#pragma once
#include <vector>

#include "quiz/Question.h"

class SequenceQuestion : public Question {
public:
    SequenceQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::vector<int> terms;
    int hiddenIndex = 0;
    int variant;  // 0 rising, 1 falling
};
