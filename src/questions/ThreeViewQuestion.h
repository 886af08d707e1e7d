// Are the three views of a solid of cubes shown under the right captions (front, side,
// top)? Twelve fixed solids "sst%d.png" with their views "sst%d_1.png" (front),
// "sst%d_2.png" (from the left) and "sst%d_3.png" (from above); about half the questions
// show the views in a wrong order.
#pragma once
#include "quiz/Question.h"

class ThreeViewQuestion : public Question {
public:
    ThreeViewQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int variant;           // the solid, 0..11
    int viewsCorrect = 0;  // 1 when the views stand under their own captions
};

constexpr int kSolidCount = 12;

// The views shown from left to right: 1, 2, 3 when right, else one of the wrong orders
// chosen by a draw of 0..3 (0 and 1 alike). No wrong order is 1, 2, 3.
struct ViewOrder {
    int left, middle, right;
};
constexpr ViewOrder kRightViewOrder = {1, 2, 3};
constexpr ViewOrder kWrongViewOrders[4] = {{1, 3, 2}, {1, 3, 2}, {2, 1, 3}, {3, 2, 1}};
