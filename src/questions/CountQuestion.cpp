#include "questions/CountQuestion.h"

#include <vector>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(CountQuestion);

void CountQuestion::createData() { answer = 3 + randomBelow(15); }

void CountQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_count", 760);
    std::vector<eng::Vec2> spots = randomGridSpots(answer);
    std::string fruit = formatText("f%d.png", randomBelow(10));
    for (eng::Vec2 spot : spots) addFruitPicture(panel.get(), fruit, spot.x, spot.y, kFruitOnCountingGrid);
}

Utterance CountQuestion::spoken() const {
    return Utterance().phrase("question_title_count");
}

void CountQuestion::createOptions() { buildStandardOptions(this, answer); }
