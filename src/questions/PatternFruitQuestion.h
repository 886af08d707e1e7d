// A 3 x 3 grid of three fruits in which every row is the row before it turned by one
// place; one row is hidden and four buttons offer orders of its fruits.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "quiz/Question.h"

constexpr int kFruitGridCount = 10;
using FruitGrid = std::array<int, 9>;  // values 1..3, row 0 (the lowest) first
extern const FruitGrid kFruitGrids[kFruitGridCount];

class PatternFruitQuestion : public Question {
public:
    PatternFruitQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // The four candidate rows for the hidden row (a, b, c): "abc" (right), "bac", "acb", "bca".
    std::vector<std::string> candidateRows() const;

    int hiddenRow = 0;
    int variant;  // row of the grid table, 0..9
    FruitGrid grid{};
    std::vector<std::string> fruitPics;
};
