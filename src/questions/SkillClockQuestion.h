// What time does the clock show? An analogue clock with its two hands; four times to
// choose from, written "3:30".
//
// Form 0: a whole hour or half past (1:00 ... 12:30). Form 1: any five minutes (1:05 ...
// 12:55). The hour hand turns 30 degrees an hour and half a degree a minute, the minute
// hand 6 degrees a minute, clockwise from 12: a half past shows the hour hand half way to
// the next number, as on a real clock.
// Wrong answers are the mistakes children make reading a clock, most likely first: the
// hands swapped (the minute hand read as the hour, the hour hand's number read as minutes),
// the hour hand's next number read as the hour (at half past and later), five minutes
// either side (form 1), half an hour out (form 0) and an hour either side.
#pragma once
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillClockQuestion : public Question {
public:
    SkillClockQuestion(Chapter* chapter, int form) : Question(chapter), form(form) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override { return g_keyOfNumbers({form, hour, minute}); }

    static std::string timeText(int hour, int minute);  // "3:05"
    static float hourHandDegrees(int hour, int minute);
    static float minuteHandDegrees(int minute);
    // The wrong times, most likely first (hour 1-12, minute 0-55).
    static std::vector<std::string> wrongTimes(int hour, int minute, int form);

    int form;
    int hour = 12;   // 1 .. 12
    int minute = 0;  // 0 .. 55, a multiple of 5
};
