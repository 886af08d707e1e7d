#include "questions/WhatDayQuestion.h"

#include "common/StringDictionary.h"
#include "questions/CyclicNameOptions.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"

namespace {
// The gallery shows the shortest and longest counts, one past a week and two whole weeks.
REGISTER_QUESTION_CLASS(WhatDayQuestion, 5, 11, 14, 54);

constexpr int kDaysPerWeek = 7;
}  // namespace

std::string WhatDayQuestion::dayName(int weekday) { return g_getString(formatText("question_title_day%d", weekday)); }

void WhatDayQuestion::createData() {
    today = 1 + randomBelow(kDaysPerWeek);
    // Weekdays start at 1, so a plain remainder would not do: Wednesday, 3, plus 11 days is 14,
    // whose remainder by 7 is 0, while Sunday is 7.
    answer = wrapIntoCycle(today + daysAfter, 1, kDaysPerWeek);
}

void WhatDayQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addPrompt(panel.get(), "question_title_thisday", 35, 220, 600);
    addPanelLabel(panel.get(), dayName(today), 50, 360, 600)->setColor(eng::colors::yellow);
    addPanelLabel(panel.get(), formatText("%d", daysAfter), 60, 180, 450)->setColor(eng::colors::yellow);
    addPrompt(panel.get(), "question_title_dayafter", 35, 380, 450);
}

Utterance WhatDayQuestion::spoken() const {
    // "Today is Wednesday. In five days, which day will it be?"
    return Utterance().phrase("question_title_thisday").weekday(today).pause().phrase("say_days_from_now")
        .number(daysAfter).phrase("question_title_dayafter");
}

void WhatDayQuestion::createOptions() { buildCyclicNameOptions(this, answer, 1, kDaysPerWeek, dayName); }
