#include "questions/SkillLengthQuestion.h"

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillOptions.h"
#include "quiz/Curriculum.h"
#include "scene/Sprite.h"

REGISTER_QUESTION_CLASS(SkillLengthQuestion, 0, 1);

namespace {
constexpr float kCentreX = 360;
constexpr float kRulerY = 360;       // the ruler's middle on the plate
constexpr float kRulerHeight = 100;  // as drawn
constexpr float kLineY = 330;        // the number line picture's middle
constexpr float kLineHeight = 110;
constexpr float kLineFromTop = 30;   // the line within its picture
}  // namespace

float SkillLengthQuestion::markZeroX() const { return form == 0 ? kCentreX - 300 + 50 : kCentreX - 320 + 40; }

float SkillLengthQuestion::markStep() const { return form == 0 ? 50 : 56; }

std::string SkillLengthQuestion::lengthText(int n) const { return form == 0 ? formatText("%d cm", n) : std::to_string(n); }

void SkillLengthQuestion::createData() {
    if (form == 0) {
        start = randomBelow(2) == 0 ? 0 : 1 + randomBelow(3);
        length = 1 + randomBelow(10 - start);
    } else {
        start = randomBelow(9);
        length = 1 + randomBelow(10 - start);
    }
}

void SkillLengthQuestion::draw() {
    auto panel = addQuestionPanel(this);
    const float left = markZeroX() + markStep() * float(start), width = markStep() * float(length);
    if (form == 0) {
        addPrompt(panel.get(), "question_title_skill_ruler", 50, kCentreX, 770);
        addPanelPicture(panel.get(), "skill_ruler.png", kCentreX, kRulerY);
        addPanelPicture(panel.get(), formatText("skill_pencil_%d.png", length), left + width / 2,
                        kRulerY + kRulerHeight / 2 + 30);
    } else {
        addPrompt(panel.get(), "question_title_skill_hop", 50, kCentreX, 770);
        addPanelPicture(panel.get(), "skill_numberline.png", kCentreX, kLineY);
        const float line = kLineY + kLineHeight / 2 - kLineFromTop;
        addPanelPicture(panel.get(), formatText("skill_hop_%d.png", length), left + width / 2, line + 40 + 6);
    }
}

Utterance SkillLengthQuestion::spoken() const {
    return Utterance().phrase(form == 0 ? "question_title_skill_ruler" : "question_title_skill_hop");
}

std::vector<int> SkillLengthQuestion::wrongLengths() const {
    return {start + length, start, length + 1, length - 1, length + 2, length + 3};
}

void SkillLengthQuestion::createOptions() {
    std::vector<std::string> wrong;
    for (int n : wrongLengths())
        if (n > 0) wrong.push_back(lengthText(n));
    buildSkillTextOptions(this, lengthText(length), wrong);
}
