// Count the sweets in one of twenty fixed 10 x 10 pictures.
#pragma once
#include <string>

#include "quiz/Question.h"

class NumberOfSweetsQuestion : public Question {
public:
    NumberOfSweetsQuestion(Chapter* chapter, int pictureIndex) : Question(chapter), pictureIndex(pictureIndex) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int pictureIndex;     // 0..19
    std::string pattern;  // 100 characters "0"/"1", read in rows of ten from the bottom row up
    int answer = 0;       // the number of "1" in the pattern
};
