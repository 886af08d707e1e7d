// How long from one clock time to the other? Two times on the hour or ten past, twenty
// past ...; an end time that is not later than the start is on the next day.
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

    // "hh:mm:00" of a number of minutes (a negative one keeps its minus sign in the minutes).
    static std::string durationText(int minutes);

    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int answer = 0;  // minutes from the start to the end, 10 .. 1440
};
