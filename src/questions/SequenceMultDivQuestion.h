// Four terms of a sequence that multiplies by 3 to 9 (variant 0) or the same terms from
// the largest down, dividing (variant 1); one term is hidden.
#pragma once
#include <vector>

#include "quiz/Question.h"

class SequenceMultDivQuestion : public Question {
public:
    SequenceMultDivQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::vector<int> terms;
    int hiddenIndex = 0;
    int variant;  // 0 rising (multiplying), 1 falling (dividing)
};
