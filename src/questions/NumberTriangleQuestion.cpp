/*
 * Shows one fixed figure and takes its triangle count from a table. pictureIndex selects both the
 * picture and the count, so figure 3 goes with 8 and the two must be reordered together.
 */
#include "questions/NumberTriangleQuestion.h"

#include "questions/QuestionPanel.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

REGISTER_QUESTION_CLASS(NumberTriangleQuestion);

void NumberTriangleQuestion::createData() {
    // An index outside the table leaves answer as it was, 0 in a new question.
    if (pictureIndex >= 0 && pictureIndex < kTriangleFigureCount) answer = kTrianglesInFigure[pictureIndex];
}

void NumberTriangleQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_counttriangle", 700);
    eng::Size size = panel->contentSize();
    addPanelPicture(panel.get(), formatText("triangle%d.png", pictureIndex), size.width / 2, size.height / 2);
}

Utterance NumberTriangleQuestion::spoken() const {
    return Utterance().phrase("question_title_counttriangle");
}

void NumberTriangleQuestion::createOptions() { buildStandardOptions(this, answer); }
