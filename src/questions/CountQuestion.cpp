#include "questions/CountQuestion.h"

#include <vector>

#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
const QuestionRegistrar registrar("CountQuestion",
                                  [](Chapter* c, int) { return std::make_unique<CountQuestion>(c); });
}

void CountQuestion::createData() { answer = 3 + randomBelow(15); }

void CountQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addPrompt(panel.get(), "question_title_count", 45, 360, 760);
    std::vector<int> cells(answer);
    g_getUnReaptRandNum(100, answer, cells.data());
    std::string fruit = formatText("f%d.png", randomBelow(10));
    for (int cell : cells) {
        GridCell at = gridCellOf(cell);
        addPanelPicture(panel.get(), fruit, (40 + 40 * at.column) * 1.5f, (40 + 40 * at.row) * 1.5f);
    }
}

void CountQuestion::createOptions() { buildStandardOptions(this, answer); }
