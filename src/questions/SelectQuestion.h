// Which picture is different? The four pictures of one set in shuffled order, lettered
// A to D; picture 1 of every set is the odd one.
#pragma once
#include <vector>

#include "quiz/Question.h"

class SelectQuestion : public Question {
public:
    SelectQuestion(Chapter* chapter, int setNumber) : Question(chapter), setNumber(setNumber) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::vector<int> order;  // picture numbers 0..3 in display order
    int answerValue = 1;     // the odd picture's number
    int setNumber;           // 1..10
};
