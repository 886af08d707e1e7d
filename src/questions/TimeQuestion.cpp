#include "questions/TimeQuestion.h"

#include <vector>

#include "common/LocalConventions.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/ShuffledTextOptions.h"
#include "quiz/Curriculum.h"

namespace {
REGISTER_QUESTION_CLASS(TimeQuestion);

constexpr float kClockTextSize = 38;
constexpr eng::Color3 kClockTextColour{0, 0, 255};

// The four durations offered for each draw k, as offsets from the answer, in making order.
constexpr int kCandidateOffsets[3][4] = {
    {-10, 0, 10, 60},
    {-20, -60, 0, 60},
    {0, 60, 20, 30},
};

void addClock(eng::Node* panel, float x, float y, int hour, int minute) {
    eng::Sprite* clock = addPanelPicture(panel, "clock.png", x, y);
    eng::Size size = clock->contentSize();
    eng::Label* time = addPanelLabel(clock, g_clockText(hour, minute), kClockTextSize,
                                     size.width / 2, size.height / 2);
    time->setColor(kClockTextColour);
}
}  // namespace

std::string TimeQuestion::durationText(int minutes) { return g_clockText(minutes / 60, minutes % 60); }

// Both times on the clock face a child reads, 1:00 to 12:50, the end later the same
// morning or afternoon.
void TimeQuestion::createData() {
    startHour = 1 + randomBelow(10);
    startMinute = 10 * randomBelow(6);
    endHour = startHour + randomBelow(12 - startHour);
    endMinute = 10 * randomBelow(6);
    if (endHour == startHour && endMinute <= startMinute) ++endHour;
    answer = 60 * (endHour - startHour) + endMinute - startMinute;
}

void TimeQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_clock", 760);
    float y = panel->contentSize().height / 2 + 50;
    addClock(panel.get(), 180, y, startHour, startMinute);
    addPanelPicture(panel.get(), "arrow.png", 360, y);
    addClock(panel.get(), 540, y, endHour, endMinute);
}

Utterance TimeQuestion::spoken() const {
    return Utterance().phrase("question_title_clock").word("from").clockTime(startHour, startMinute).word("to").clockTime(
        endHour, endMinute);
}

void TimeQuestion::createOptions() {
    const int* offsets = kCandidateOffsets[randomBelow(3)];
    std::vector<std::string> texts;
    int rightIndex = 0;
    for (int i = 0; i < 4; ++i) {
        if (offsets[i] == 0) rightIndex = i;
        // A wrong answer never below ten minutes: it is as far above the answer instead,
        // plus an hour (apart from every other offset).
        int offered = answer + offsets[i];
        if (offered < 10) offered = answer - offsets[i] + 60;
        texts.push_back(durationText(offered));
    }
    buildShuffledTextOptions(this, texts, rightIndex);
}
