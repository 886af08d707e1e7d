// Which fruit is worth more? One equation ties fruit A and fruit B to two different
// numbers; the child compares the fruits with "<" or ">".
#pragma once
#include "quiz/Question.h"

class FruitEquationQuestion : public Question {
public:
    explicit FruitEquationQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int leftNumber = 0, rightNumber = 0;
    int answer = 0;  // 1 when fruit A is worth more than fruit B, else 0
    int fruitIndex = 0;  // fruit A's picture, drawn with the board; fruit B is the next one
    int form = 0;    // 0 A + l = B + r, 1 l + A = r + B, 2 A - l = B - r, 3 l - A = r - B
};
