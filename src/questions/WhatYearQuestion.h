// Which sign of the twelve-year animal cycle has a year some years after a given one?
// Signs are 0..11, sign 0 being the sign of 2008.
#pragma once
#include <string>
#include <vector>

#include "quiz/Question.h"

class WhatYearQuestion : public Question {
public:
    WhatYearQuestion(Chapter* chapter, int yearsAfter) : Question(chapter), yearsAfter(yearsAfter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int startYear = 0;
    int startSign = 0;
    int endYear = 0;
    int answer = 0;
    int yearsAfter;
    std::vector<std::string> signNames;  // entry k names sign k
};
