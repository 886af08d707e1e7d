// What do two purchases cost? A price list of ten items and two of them bought in numbers.
#pragma once
#include <string>
#include <vector>

#include "quiz/Question.h"

class BuySweetsQuestion : public Question {
public:
    explicit BuySweetsQuestion(Chapter* chapter);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::vector<int> prices;  // the price of item i is entry i
    int itemA = 0;
    int itemB = 0;  // may be the same item as itemA
    int countA = 0;
    int countB = 0;
    int answer = 0;  // the total cost
};
