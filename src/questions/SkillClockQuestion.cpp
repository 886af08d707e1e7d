#include "questions/SkillClockQuestion.h"

#include "common/LocalConventions.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillOptions.h"
#include "quiz/Curriculum.h"
#include "scene/Sprite.h"

REGISTER_QUESTION_CLASS(SkillClockQuestion, 0, 1);

namespace {
constexpr float kClockX = 360;
constexpr float kClockY = 420;
constexpr float kClockScale = 1.25f;  // the face 425 across on the plate

// An hour 1-12 moved by `by` hours.
int hourPlus(int hour, int by) { return ((hour - 1 + by) % 12 + 12) % 12 + 1; }
}  // namespace

std::string SkillClockQuestion::timeText(int h, int m) { return g_clockText(h, m); }

float SkillClockQuestion::hourHandDegrees(int h, int m) { return 30.0f * float(h % 12) + 0.5f * float(m); }

float SkillClockQuestion::minuteHandDegrees(int m) { return 6.0f * float(m); }

std::vector<std::string> SkillClockQuestion::wrongTimes(int h, int m, int form) {
    std::vector<std::string> wrong;
    // Hands swapped: the minute hand points at the hour m / 5, the hour hand near h's number.
    wrong.push_back(timeText(m == 0 ? 12 : m / 5, 5 * (h % 12)));
    if (m >= 30) wrong.push_back(timeText(hourPlus(h, 1), m));
    if (form == 0) wrong.push_back(timeText(h, (m + 30) % 60));
    else {
        if (m >= 5) wrong.push_back(timeText(h, m - 5));
        if (m <= 50) wrong.push_back(timeText(h, m + 5));
    }
    wrong.push_back(timeText(hourPlus(h, -1), m));
    wrong.push_back(timeText(hourPlus(h, 1), m));
    return wrong;
}

void SkillClockQuestion::createData() {
    hour = 1 + randomBelow(12);
    minute = form == 0 ? 30 * randomBelow(2) : 5 * (1 + randomBelow(11));
}

void SkillClockQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addPrompt(panel.get(), "question_title_skill_clock", 50, 360, 770);
    // The hands are pictures of the face's size pointing at 12, turned about its middle.
    const float degrees[3] = {0, hourHandDegrees(hour, minute), minuteHandDegrees(minute)};
    const char* const frames[3] = {"skill_clock_face.png", "skill_hand_hour.png", "skill_hand_minute.png"};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* picture = addPanelPicture(panel.get(), frames[i], kClockX, kClockY);
        picture->setScale(kClockScale);
        picture->setRotation(degrees[i]);
    }
}

Utterance SkillClockQuestion::spoken() const { return Utterance().phrase("question_title_skill_clock"); }

void SkillClockQuestion::createOptions() {
    buildSkillTextOptions(this, timeText(hour, minute), wrongTimes(hour, minute, form));
}
