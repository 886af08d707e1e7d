// Six terms that follow a fixed rule from a table; the sixth is hidden and asked for.
#pragma once
#include <array>

#include "quiz/Question.h"

constexpr int kBigSequenceCount = 13;
using BigSequence = std::array<int, 6>;
extern const BigSequence kBigSequences[kBigSequenceCount];

class BigSeqQuestion : public Question {
public:
    BigSeqQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    BigSequence terms{};
    int answer = 0;  // the sixth term, set when the options are made
    int variant;     // row of the table, 0..12
};
