// How long from one clock time to the other? Two times of one morning or afternoon, as a
// clock face shows them (1:00 to 12:50), on the hour or ten past, twenty past ...
#pragma once
#include <string>

#include "quiz/Question.h"

class TimeQuestion : public Question {
public:
    explicit TimeQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // "h:mm" of a number of minutes.
    static std::string durationText(int minutes);

    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int answer = 0;  // minutes from the start to the end, 10 .. 710
};
