#include "questions/SkillMakeTenQuestion.h"

#include <cstdlib>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(SkillMakeTenQuestion, 0, 1);

// The ten-frame picture: 96-unit cells with 8-unit bars between and round them.
constexpr float kCell = 96, kBar = 8, kFrameHeight = 2 * kCell + 3 * kBar;
}  // namespace

float SkillMakeTenQuestion::cellX(int index) { return kBar + kCell / 2 + (index % 5) * (kCell + kBar); }
float SkillMakeTenQuestion::cellY(int index) { return kFrameHeight - kBar - kCell / 2 - (index / 5) * (kCell + kBar); }

void SkillMakeTenQuestion::createData() {
    takeAway = false;
    second = 0;
    if (variant == 1) {
        first = 1 + randomBelow(9);
        answer = 10 - first;
        return;
    }
    takeAway = randomBelow(2) == 1;
    if (takeAway) {
        first = 2 + randomBelow(9);
        second = 1 + randomBelow(first - 1);
        answer = first - second;
    } else {
        first = 1 + randomBelow(9);
        second = 1 + randomBelow(10 - first);
        answer = first + second;
    }
}

std::string SkillMakeTenQuestion::expressionText() const {
    if (variant == 1) return formatText("%d + ? = 10", first);
    return formatText("%d %s %d = ?", first, takeAway ? "-" : "+", second);
}

std::vector<int> SkillMakeTenQuestion::optionValues() const {
    if (variant == 1) return g_optionsFromMistakes(answer, {first, answer + 1, answer - 1});
    if (takeAway) return g_optionsFromMistakes(answer, {first + second, answer + 1, answer - 1, second});
    return g_optionsFromMistakes(answer, {answer - 1, answer + 1, std::abs(first - second)});
}

void SkillMakeTenQuestion::draw() {
    auto panel = addQuestionPanel(this);
    float top = 740;
    if (variant == 1) {
        addPrompt(panel.get(), "skill_make_ten", 50, 340, top);
        top -= 80;
    }
    addPanelLabel(panel.get(), expressionText(), 80, 340, top);
    Sprite* frame = addPanelPicture(panel.get(), "tenframe.png", 340, 360);
    int shown = takeAway || variant == 1 ? first : first + second;
    for (int i = 0; i < shown; ++i) {
        const char* counter = "counter_red.png";
        if (!takeAway && i >= first) counter = "counter_yellow.png";
        if (takeAway && i >= first - second) counter = "counter_gone.png";
        addPanelPicture(frame, counter, cellX(i), cellY(i));
    }
}

Utterance SkillMakeTenQuestion::spoken() const {
    Utterance said;
    if (variant == 1) said.phrase("skill_make_ten");
    return said.expression(expressionText());
}

void SkillMakeTenQuestion::createOptions() { buildShuffledNumberOptions(this, optionValues(), answer); }
