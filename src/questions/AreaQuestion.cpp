#include "questions/AreaQuestion.h"

#include <vector>

#include "common/StringDictionary.h"
#include "questions/PlaneFigure.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS(AreaQuestion);
const char* const kPrompt = "question_title_area";
}  // namespace

AreaQuestion::AreaQuestion(Chapter* chapter, int variant)
    : Question(chapter), piText(g_getString("question_title_pai")), variant(variant) {}

void AreaQuestion::createData() {
    if (variant == kTriangleFigure) {
        sideA = 10 + randomBelow(10);
        height = 10 + randomBelow(10);
        if (sideA % 2 == 1) sideA += 1;  // an even base keeps half of base times height whole
        answer = height * sideA / 2;
    } else if (variant == kRectangleFigure) {
        sideA = 10 + randomBelow(10);
        sideB = sideA + 1 + randomBelow(10);
        answer = sideA * sideB;
    } else if (variant == kSquareFigure) {
        sideA = 10 + randomBelow(10);
        answer = sideA * sideA;
    } else if (variant == kCircleFigure) {
        radius = 10 + randomBelow(10);
        answer = radius * radius;
    }
}

void AreaQuestion::draw() {
    if (variant != kTriangleFigure) return addCommonFigure(this, kPrompt, variant, sideA, sideB, radius);
    eng::Sprite* figure = addFigureOnPanel(this, kPrompt, "triarea.png");
    eng::Size size = figure->contentSize();
    addMeasure(figure, formatText("%d", sideA), size.width / 2, -10);
    addMeasure(figure, formatText("%d", height), size.width / 2 - 30, size.height / 2 - 20)
        ->setColor(eng::colors::black);
}

Utterance AreaQuestion::spoken() const {
    if (variant != kTriangleFigure) return figureSpeech(kPrompt, variant, sideA, sideB, radius);
    return Utterance().phrase(kPrompt).word("the_base_is").length(sideA).pause().word("the_height_is").length(height);
}

void AreaQuestion::createOptions() {
    // The wrong answers lie one or two below the area or tens above it.
    int k = randomBelow(3);
    int a = answer;
    std::vector<int> values = k == 0   ? std::vector<int>{a - 1, a, a + 10, a + 20}
                              : k == 1 ? std::vector<int>{a - 2, a - 1, a, a + 10}
                                       : std::vector<int>{a, a + 10, a + 20, a + 30};
    buildFigureOptions(this, values, answer, variant, piText);
}
