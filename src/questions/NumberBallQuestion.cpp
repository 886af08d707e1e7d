#include "questions/NumberBallQuestion.h"

#include <string>

#include "base/Color.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(NumberBallQuestion);

namespace {
constexpr float kDigitSize = 44;
constexpr float kDigitLift = -4;  // the body's middle, under the lid
}  // namespace

void NumberBallQuestion::createData() {
    for (int i = 0; i < ballCount; ++i) {
        int value = randomBelow(10);
        numbers.push_back(value);
        answer += value;
    }
}

void NumberBallQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_ballnum", 760);
    std::vector<eng::Vec2> spots = randomGridSpots(ballCount);
    std::string boxFrame = formatText("box%d.png", randomBelow(4));
    for (int i = 0; i < ballCount; ++i) {
        eng::Sprite* box = addPanelPicture(panel.get(), boxFrame, spots[i].x, spots[i].y);
        // The digit as large as the box's body takes it, on the body (below the lid).
        eng::Label* number = addPanelLabel(box, std::to_string(numbers[i]), kDigitSize, box->contentSize().width / 2,
                                           box->contentSize().height / 2 + kDigitLift);
        number->setColor(eng::colors::black);
    }
}

Utterance NumberBallQuestion::spoken() const {
    return Utterance().phrase("question_title_ballnum").numbers(numbers);
}

void NumberBallQuestion::createOptions() { buildStandardOptions(this, answer); }
