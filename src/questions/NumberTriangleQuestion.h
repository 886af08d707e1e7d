// How many triangles does a line figure hold? Twelve fixed figures "triangle0.png" ...
#pragma once
#include "quiz/Question.h"

class NumberTriangleQuestion : public Question {
public:
    NumberTriangleQuestion(Chapter* chapter, int pictureIndex) : Question(chapter), pictureIndex(pictureIndex) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int pictureIndex;  // 0..11
    int answer = 0;
};

// Triangles in figure "triangle%d.png" of each picture index; the pictures are drawn to match.
constexpr int kTriangleFigureCount = 12;
constexpr int kTrianglesInFigure[kTriangleFigureCount] = {6, 16, 12, 8, 10, 4, 5, 9, 7, 13, 5, 13};
