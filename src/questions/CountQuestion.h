// Count the fruit: 3 to 17 pictures of one fruit on distinct cells of the counting grid.
#pragma once
#include "quiz/Question.h"

class CountQuestion : public Question {
public:
    explicit CountQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int answer = 0;  // number of pictures
};
