/*
 * Holds the drawing, speech and button steps common to the figure questions, each choosing by
 * variant. addCommonFigure builds plate, prompt and picture through addFigureOnPanel, then hangs
 * the measures on the picture with addMeasure. The triangle has no branch here, so its caller has
 * to draw and speak its sides itself.
 */
#include "questions/PlaneFigure.h"

#include "questions/QuestionPanel.h"
#include "quiz/OptionBuilders.h"
#include "scene/Label.h"

using namespace eng;

Sprite* addFigureOnPanel(Question* question, const std::string& promptKey, const std::string& frameName) {
    auto panel = addQuestionPanel(question);
    addPrompt(panel.get(), promptKey, 50, 360, 600);
    Size size = panel->contentSize();
    return addPanelPicture(panel.get(), frameName, size.width / 2, size.height / 2);
}

// x and y count from the figure's lower-left corner, not the plate's, so the numbers move with the
// picture.
Label* addMeasure(Node* figure, const std::string& text, float x, float y, float size) {
    auto label = Label::create(text, "Arial", size);
    label->setPosition(x, y);
    figure->addChild(label);
    return label.get();
}

void addCommonFigure(Question* question, const std::string& promptKey, int variant, int sideA, int sideB,
                     int radius) {
    // A variant matching none of the branches adds nothing, not even the plate.
    if (variant == kRectangleFigure) {
        Sprite* figure = addFigureOnPanel(question, promptKey, "cfx.png");
        addMeasure(figure, formatText("%d", sideA), 20, 130);
        addMeasure(figure, formatText("%d", sideB), 180, 0);
    } else if (variant == kSquareFigure) {
        Sprite* figure = addFigureOnPanel(question, promptKey, "zfx.png");
        addMeasure(figure, formatText("%d", sideA), 180, -20);
    } else if (variant == kCircleFigure) {
        Sprite* figure = addFigureOnPanel(question, promptKey, "yuan.png");
        Label* label = addMeasure(figure, formatText("r = %d", radius), 290, 110, 40);
        label->setAnchorPoint(Vec2(0, 0.5f));  // its left edge stays clear of the circle
    }
}

void buildFigureOptions(Question* question, const std::vector<int>& values, int answer, int variant,
                        const std::string& piText) {
    // Only the circle passes the sign on: its values are factors of pi, so 26 without it would be
    // a wrong perimeter.
    buildShuffledNumberOptions(question, values, answer, variant == kCircleFigure ? piText : "");
}

Utterance figureSpeech(const std::string& promptKey, int variant, int sideA, int sideB, int radius) {
    Utterance u;
    // The prompt is spoken for every variant; one without a branch below gets no measures.
    u.phrase(promptKey);
    if (variant == kRectangleFigure) u.word("the_sides_are").length(sideA).word("and").length(sideB);
    else if (variant == kSquareFigure) u.word("each_side_is").length(sideA);
    else if (variant == kCircleFigure) u.word("the_radius_is").length(radius);
    return u;
}
