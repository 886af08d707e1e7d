// A row of two fruits in a repeating pattern with one fruit hidden under "quPic.png";
// the two buttons show the two fruits.
#pragma once
#include <string>
#include <vector>

#include "quiz/Question.h"

constexpr int kFruitPatternCount = 10;
struct FruitPattern {
    const char* cells;  // "0" fruit A, "1" fruit B
};
extern const FruitPattern kFruitPatterns[kFruitPatternCount];

class FruitSequenceQuestion : public Question {
public:
    FruitSequenceQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::vector<int> pattern;  // 0 fruit A, 1 fruit B
    int hiddenIndex = 0;
    int variant;  // row of the pattern table, 0..9
    std::string fruitPicA, fruitPicB;
};
