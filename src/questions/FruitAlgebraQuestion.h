// Two fruits stand for numbers: fruit A + fruit A and fruit A + fruit B are given, the
// value of fruit B is asked.
#pragma once
#include "quiz/Question.h"

class FruitAlgebraQuestion : public Question {
public:
    explicit FruitAlgebraQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int valueA = 0, valueB = 0, doubleA = 0, sumAB = 0;
    int fruitIndex = 0;    // fruit A's picture, drawn with the board; fruit B is the next one
    bool flipped = false;  // the mixed row reads B + A (and stands on top)
};
