// The perimeter of a triangle, rectangle, square or circle whose measures are written on
// it; a circle's perimeter is offered as a multiple of pi.
#pragma once
#include <string>

#include "quiz/Question.h"

class PerimeterQuestion : public Question {
public:
    PerimeterQuestion(Chapter* chapter, int variant);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::string piText;  // the sign written after a circle's numbers
    int sideA = 0, sideB = 0, sideC = 0, radius = 0;
    int answer = 0;
    int variant;  // 0 triangle, 1 rectangle, 2 square, 3 circle
};
