// The area of a triangle (base and height given), rectangle, square or circle; a
// circle's area is offered as a multiple of pi.
#pragma once
#include <string>

#include "quiz/Question.h"

class AreaQuestion : public Question {
public:
    AreaQuestion(Chapter* chapter, int variant);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::string piText;  // the sign written after a circle's numbers
    int sideA = 0, sideB = 0, radius = 0, height = 0;
    int answer = 0;
    int variant;  // 0 triangle, 1 rectangle, 2 square, 3 circle
};
