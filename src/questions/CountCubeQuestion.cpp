#include "questions/CountCubeQuestion.h"

#include "questions/QuestionPanel.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(CountCubeQuestion);

void CountCubeQuestion::createData() {
    if (pictureNumber >= 1 && pictureNumber <= kCubeStackCount) answer = kCubesInStack[pictureNumber - 1];
}

void CountCubeQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_countcube", 700);
    eng::Size size = panel->contentSize();
    addPanelPicture(panel.get(), formatText("cube%d.png", pictureNumber), size.width / 2, size.height / 2);
}

Utterance CountCubeQuestion::spoken() const {
    return Utterance().phrase("question_title_countcube");
}

void CountCubeQuestion::createOptions() { buildStandardOptions(this, answer); }
