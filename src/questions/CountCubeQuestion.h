// How many cubes are in a stack? Twelve fixed stacks "cube1.png" ... "cube12.png".
#pragma once
#include "quiz/Question.h"

class CountCubeQuestion : public Question {
public:
    CountCubeQuestion(Chapter* chapter, int pictureNumber) : Question(chapter), pictureNumber(pictureNumber) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int pictureNumber;  // 1..12
    int answer = 0;
};

// Cubes in stack "cube%d.png" of picture numbers 1..12 (entry 0 is picture 1); the
// pictures are drawn to match.
constexpr int kCubeStackCount = 12;
constexpr int kCubesInStack[kCubeStackCount] = {8, 10, 8, 8, 9, 11, 13, 7, 9, 12, 8, 7};
