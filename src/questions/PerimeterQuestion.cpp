#include "questions/PerimeterQuestion.h"

#include "common/StringDictionary.h"
#include "questions/PlaneFigure.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS_AS("PeriQuestion", PerimeterQuestion);
const char* const kPrompt = "question_title_zhouchang";
}  // namespace

PerimeterQuestion::PerimeterQuestion(Chapter* chapter, int variant)
    : Question(chapter), piText(g_getString("question_title_pai")), variant(variant) {}

void PerimeterQuestion::createData() {
    if (variant == kTriangleFigure) {
        // Any three sides of 10..19 make a triangle: the longest is shorter than the other two.
        sideA = 10 + randomBelow(10);
        sideB = 10 + randomBelow(10);
        sideC = 10 + randomBelow(10);
        answer = sideA + sideB + sideC;
    } else if (variant == kRectangleFigure) {
        sideA = 10 + randomBelow(10);
        sideB = sideA + 1 + randomBelow(10);  // the foot is always the longer side
        answer = 2 * (sideA + sideB);
    } else if (variant == kSquareFigure) {
        sideA = 10 + randomBelow(10);
        answer = 4 * sideA;
    } else if (variant == kCircleFigure) {
        radius = 10 + randomBelow(10);
        answer = 2 * radius;
    }
}

void PerimeterQuestion::draw() {
    if (variant != kTriangleFigure) return addCommonFigure(this, kPrompt, variant, sideA, sideB, radius);
    eng::Sprite* figure = addFigureOnPanel(this, kPrompt, "tri.png");
    addMeasure(figure, formatText("%d", sideA), 50, 120);
    addMeasure(figure, formatText("%d", sideB), 300, 120);
    addMeasure(figure, formatText("%d", sideC), 180, -16);
}

Utterance PerimeterQuestion::spoken() const {
    if (variant != kTriangleFigure) return figureSpeech(kPrompt, variant, sideA, sideB, radius);
    return Utterance().phrase(kPrompt).word("the_sides_are").length(sideA).pause().length(sideB).word("and").length(sideC);
}

void PerimeterQuestion::createOptions() {
    buildFigureOptions(this, standardOptionValues(answer, randomBelow(3)), answer, variant, piText);
}
