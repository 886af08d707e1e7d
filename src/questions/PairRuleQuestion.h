// Three pairs of numbers made by one rule (add, take away, multiply or divide by a
// constant); one number of the third pair is hidden.
#pragma once
#include <array>

#include "quiz/Question.h"

class PairRuleQuestion : public Question {
public:
    PairRuleQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int hiddenValue() const { return hideSecond ? pairs[5] : pairs[4]; }

    std::array<int, 6> pairs{};  // first1, second1, first2, second2, first3, second3
    int hideSecond = 0;
    int variant;  // 0 add, 1 subtract, 2 multiply, 3 divide
};
