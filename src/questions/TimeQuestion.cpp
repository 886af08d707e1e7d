/*
 * Draws two clock times in steps of ten minutes and asks for the time between them. createData
 * stores the times and the length in minutes, which draw and spoken present as clock times.
 * createOptions makes the four durations by adding fixed offsets to the answer and formats them as
 * text.
 */
#include "questions/TimeQuestion.h"

#include <vector>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/ShuffledTextOptions.h"
#include "quiz/Curriculum.h"

namespace {
REGISTER_QUESTION_CLASS(TimeQuestion);

constexpr int kMinutesPerDay = 24 * 60;
constexpr float kClockTextSize = 38;
constexpr eng::Color3 kClockTextColour{0, 0, 255};

// The four durations offered for each draw k, as offsets from the answer, in making order.
constexpr int kCandidateOffsets[3][4] = {
    {-10, 0, 10, 60},
    {-20, -60, 0, 60},
    {0, 60, 20, 30},
};

// The time is added to the clock picture and centred by that picture's own size, so it moves with
// the clock.
void addClock(eng::Node* panel, float x, float y, int hour, int minute) {
    eng::Sprite* clock = addPanelPicture(panel, "clock.png", x, y);
    eng::Size size = clock->contentSize();
    eng::Label* time = addPanelLabel(clock, formatText("%.2d:%.2d:00", hour, minute), kClockTextSize,
                                     size.width / 2, size.height / 2);
    time->setColor(kClockTextColour);
}
}  // namespace

// Hours are not wrapped at a day: 75 gives "01:15:00" and 1440 gives "24:00:00".
std::string TimeQuestion::durationText(int minutes) { return formatText("%.2d:%.2d:00", minutes / 60, minutes % 60); }

void TimeQuestion::createData() {
    startHour = randomBelow(24);
    startMinute = 10 * randomBelow(6);
    endHour = randomBelow(24);
    endMinute = 10 * randomBelow(6);
    answer = 60 * (endHour - startHour) + endMinute - startMinute;
    // From 23:50 to 00:10 the difference is -1420, and a day more makes it 20. Equal times give 0
    // and so count as a full day, 1440.
    if (answer < 1) answer += kMinutesPerDay;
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
        // This is the place in the unshuffled list, so it must be taken in the same pass that
        // fills texts.
        if (offsets[i] == 0) rightIndex = i;
        texts.push_back(durationText(answer + offsets[i]));
    }
    buildShuffledTextOptions(this, texts, rightIndex);
}
