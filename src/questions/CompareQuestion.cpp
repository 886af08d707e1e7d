#include "questions/CompareQuestion.h"

#include <cstdlib>
#include <utility>

#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
const QuestionRegistrar registrar("CompareQuestion",
                                  [](Chapter* c, int variant) { return std::make_unique<CompareQuestion>(c, variant); });

int draw20() { return static_cast<int>(lrand48() % 20); }
}  // namespace

void CompareQuestion::createData() {
    if (variant == 0) {
        leftA = draw20();
        leftB = draw20();
        rightA = draw20();
        rightB = draw20();
        if (leftA + leftB == rightA + rightB) rightB += 1;
        answer = leftA + leftB > rightA + rightB ? 1 : 0;
    } else if (variant == 1) {
        // Each side subtracts the smaller number from the larger, so no difference is negative.
        leftA = draw20();
        leftB = draw20();
        if (leftB > leftA) std::swap(leftA, leftB);
        rightA = draw20();
        rightB = draw20();
        if (rightB > rightA) std::swap(rightA, rightB);
        if (leftA - leftB == rightA - rightB) rightA += 1;
        answer = leftA - leftB > rightA - rightB ? 1 : 0;
    }
}

void CompareQuestion::draw() {
    auto panel = addQuestionPanel(this);
    const char* format = variant == 1 ? "( %d - %d )  ?  ( %d - %d )" : "( %d + %d )  ?  ( %d + %d )";
    addPanelLabel(panel.get(), formatText(format, leftA, leftB, rightA, rightB), 60, 360,
                  panel->contentSize().height / 2);
}

void CompareQuestion::createOptions() {
    int slots[2] = {0, 1};
    g_randomArr(slots, 2);
    // value 0 is "<", value 1 is ">"; the value that equals the answer is right
    buildTextOptions(this, {"<", ">"}, {slots[0], slots[1]}, answer, 2, 45);
}
