#include "questions/SkillMakeTenQuestion.h"

#include <cstdlib>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "quiz/TapToCount.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(SkillMakeTenQuestion, 0, 1, 2);

// The ten-frame picture: 96-unit cells with 8-unit bars between and round them.
constexpr float kCell = 96, kBar = 8, kFrameHeight = 2 * kCell + 3 * kBar;
}  // namespace

float SkillMakeTenQuestion::cellX(int index) { return kBar + kCell / 2 + (index % 5) * (kCell + kBar); }
float SkillMakeTenQuestion::cellY(int index) { return kFrameHeight - kBar - kCell / 2 - (index / 5) * (kCell + kBar); }

void SkillMakeTenQuestion::createData() {
    takeAway = false;
    unknownFirst = false;
    partners = variant == 1;
    second = 0;
    whole = 10;
    if (variant == 1) {
        first = 1 + randomBelow(9);
        unknownFirst = randomBelow(2) == 1;
        answer = 10 - first;
        return;
    }
    int limit = variant == 2 ? 5 : 10;
    int form = randomBelow(3);
    if (form == 2) {
        partners = true;
        whole = limit == 5 ? 2 + randomBelow(4) : 3 + randomBelow(7);
        first = 1 + randomBelow(whole - 1);
        answer = whole - first;
        return;
    }
    takeAway = form == 1;
    if (takeAway) {
        first = 2 + randomBelow(limit - 1);
        second = 1 + randomBelow(first - 1);
        answer = first - second;
    } else {
        first = 1 + randomBelow(limit - 1);
        second = 1 + randomBelow(limit - first);
        answer = first + second;
    }
}

int SkillMakeTenQuestion::openCells() const {
    if (partners) return whole;
    return variant == 2 ? 5 : 10;
}

std::string SkillMakeTenQuestion::expressionText() const {
    if (unknownFirst) return formatText("? + %d = %d", first, whole);
    if (partners) return formatText("%d + ? = %d", first, whole);
    return formatText("%d %s %d = ?", first, takeAway ? "-" : "+", second);
}

std::vector<int> SkillMakeTenQuestion::optionValues() const {
    if (partners) {
        if (whole == 10) return g_optionsFromMistakes(answer, {first, answer + 1, answer - 1});
        return g_optionsFromMistakes(answer, {first, 10 - first, answer + 1, answer - 1});
    }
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
    int shown = takeAway || partners ? first : first + second;
    for (int i = 0; i < shown; ++i) {
        const char* counter = "counter_red.png";
        if (!takeAway && i >= first) counter = "counter_yellow.png";
        if (takeAway && i >= first - second) counter = "counter_gone.png";
        addPanelPicture(frame, counter, cellX(i), cellY(i));
    }
    for (int i = openCells(); i < 10; ++i) addPanelPicture(frame, "cell_closed.png", cellX(i), cellY(i));
    std::vector<Vec2> spots;
    for (int i : countedCells()) spots.push_back(Vec2(cellX(i), cellY(i)));
    g_addCountSpots(frame, spots, kCell);
}

std::vector<int> SkillMakeTenQuestion::countedCells() const {
    // What the answer counts: the counters of a sum, those left after taking away, the
    // empty cells that make up a partner.
    int from = 0, to = first + second;
    if (takeAway) to = first - second;
    if (partners) from = first, to = whole;
    std::vector<int> cells;
    for (int i = from; i < to; ++i) cells.push_back(i);
    return cells;
}

Utterance SkillMakeTenQuestion::spoken() const {
    Utterance said;
    if (variant == 1) said.phrase("skill_make_ten");
    return said.expression(expressionText());
}

void SkillMakeTenQuestion::createOptions() {
    if (g_answersTheOtherWay(this)) buildNumberPad(this, answer);
    else buildShuffledNumberOptions(this, optionValues(), answer);
}
