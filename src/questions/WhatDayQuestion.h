// Which weekday is it some days after today? Weekdays are 1 (Monday) .. 7 (Sunday).
#pragma once
#include <string>

#include "quiz/Question.h"

class WhatDayQuestion : public Question {
public:
    WhatDayQuestion(Chapter* chapter, int daysAfter) : Question(chapter), daysAfter(daysAfter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // The dictionary's name of weekday 1..7.
    static std::string dayName(int weekday);

    int today = 1;
    int answer = 1;
    int daysAfter;
};
