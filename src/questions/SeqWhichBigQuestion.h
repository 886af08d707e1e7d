// Which of four products is the largest? The four products are always different.
#pragma once
#include <array>
#include <string>

#include "quiz/Question.h"

class SeqWhichBigQuestion : public Question {
public:
    explicit SeqWhichBigQuestion(Chapter* chapter);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int product(int pair) const { return factors[2 * pair] * factors[2 * pair + 1]; }

    std::array<int, 8> factors{};  // p0a, p0b, p1a, p1b, p2a, p2b, p3a, p3b
    int largestIndex = 0;
    std::string mulSign;
};
