#include "questions/SelectQuestion.h"

#include <string>

#include "base/Color.h"
#include "common/Random.h"
#include "common/WordLabel.h"
#include "questions/QuestionPanel.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS(SelectQuestion);

// Centres of the four pictures: x, and y below the plate's top edge.
constexpr float kPictureX[4] = {200, 500, 200, 500};
constexpr float kPictureDrop[4] = {300, 300, 560, 560};

std::string letter(int i) { return std::string(1, static_cast<char>('A' + i)); }
}  // namespace

void SelectQuestion::createData() {
    answerValue = 1;
    int pictures[4] = {0, 1, 2, 3};
    g_shuffle(pictures, 4);
    order.assign(pictures, pictures + 4);
}

void SelectQuestion::draw() {
    auto panel = addQuestionPanel(this);
    eng::Size size = panel->contentSize();
    eng::Sprite* heading = addPanelPicture(panel.get(), "selectDiff_q.png", size.width / 2, size.height - 160);
    g_addWord(heading, "question_title_select", eng::Vec2(300, 47), WordStyle{40, eng::colors::white, 440});
    for (int i = 0; i < 4 && i < static_cast<int>(order.size()); ++i) {
        eng::Sprite* picture = addPanelPicture(panel.get(), formatText("%d_%d.png", setNumber, order[i]),
                                               kPictureX[i], size.height - kPictureDrop[i]);
        auto caption = eng::Label::create(letter(i), "Arial", 40);
        caption->setColor(eng::colors::yellow);
        caption->setPosition(picture->contentSize().width / 2, -50);
        picture->addChild(caption, 1000);
    }
}

Utterance SelectQuestion::spoken() const {
    return Utterance().phrase("say_which_different");
}

void SelectQuestion::createOptions() {
    clearOptions(this);
    for (int i = 0; i < 4; ++i) {
        addTextOption(this, i, 4, letter(i));
        if (i < static_cast<int>(order.size()) && order[i] == answerValue) rightAnswerIndex = i;
    }
    makeOptionContainer(this);
}
