#include "questions/WhatYearQuestion.h"

#include "common/StringDictionary.h"
#include "questions/CyclicNameOptions.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(WhatYearQuestion);

constexpr int kSigns = 12;
constexpr int kFirstSignYear = 2008;  // the year of sign 0
constexpr float kAnimalLeft = 378;     // left edge of the year's animal, right of the arrow

Label* addYellowLabel(Node* panel, const std::string& text, float size, float x, float y) {
    Label* label = addPanelLabel(panel, text, size, x, y);
    label->setColor(colors::yellow);
    return label;
}
}  // namespace

void WhatYearQuestion::createData() {
    int sign = randomBelow(kSigns);
    startYear = kFirstSignYear + sign;
    startSign = sign;
    endYear = startYear + yearsAfter;
    answer = (sign + yearsAfter) % kSigns;
    signNames.clear();
    for (int k = 1; k <= kSigns; ++k) signNames.push_back(g_getString(formatText("question_title_sx%d", k)));
}

void WhatYearQuestion::draw() {
    auto panel = addQuestionPanel(this);
    Node* plate = panel.get();
    // "2015 -> Goat" and "2030 -> ?": the prompts leave room for the year and the sign.
    addPrompt(plate, "question_title_myyear", 35, 450, 400);
    addYellowLabel(plate, formatText("%d", startYear), 50, 270, 400);
    // The animal starts just right of the arrow, so a long name ("Serpiente") grows rightwards.
    addYellowLabel(plate, signNames[startSign], 50, kAnimalLeft, 400)->setAnchorPoint(Vec2(0, 0.5f));
    addYellowLabel(plate, formatText("%d", endYear), 60, 270, 250);
    addPrompt(plate, "question_title_quyear", 35, 470, 250);
    // The cycle in order, to count along.
    addPrompt(plate, "question_title_shunxu", 35, 140, 750);
    std::string cycle;
    for (const std::string& name : signNames) cycle += name + "    ";
    // Wrapped inside the board (x 30 to 680), so a long name at a line end stays on it.
    auto list = Label::create(cycle, "Arial", 35, Size(650, 200), TextAlign::Left, VerticalAlign::Top);
    list->setPosition(355, 600);
    plate->addChild(list);
}

Utterance WhatYearQuestion::spoken() const {
    return Utterance().year(startYear).word("is_the_year_of_the").animal(startSign + 1).pause().phrase(
        "say_which_animal").year(endYear);
}

void WhatYearQuestion::createOptions() {
    buildCyclicNameOptions(this, answer, 0, kSigns, [this](int sign) { return signNames[sign]; });
}
