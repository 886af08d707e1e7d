#include "questions/LongLineQuestion.h"

#include <algorithm>

#include "common/WordLabel.h"
#include "questions/QuestionPanel.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(LongLineQuestion);

constexpr float kCell = 50;         // the grid of "pan2.png"
constexpr float kGridBottom = 40;   // its row 0, above the board's lower edge
constexpr int kTopRow = 9;
constexpr float kStartLabelY = kGridBottom + 485;
constexpr float kQuestionY = kGridBottom + 574;  // 46 under the board's top edge

// One picture per step, each on the middle of its step, from grid point (column, kTopRow).
void drawLine(Node* panel, const std::string& path, int column, const char* vertical, const char* horizontal) {
    int c = column, r = kTopRow;
    for (char step : path) {
        if (step == 'd') {
            --r;
            addPanelPicture(panel, vertical, kCell * c, kGridBottom + kCell * (r + 0.5f));
        } else if (step == 'l') {
            --c;
            addPanelPicture(panel, horizontal, kCell * (c + 0.5f), kGridBottom + kCell * r);
        } else {
            ++c;
            addPanelPicture(panel, horizontal, kCell * (c - 0.5f), kGridBottom + kCell * r);
        }
    }
}
}  // namespace

int horizontalSteps(const std::string& path) {
    return static_cast<int>(std::count_if(path.begin(), path.end(), [](char s) { return s == 'l' || s == 'r'; }));
}

void LongLineQuestion::createData() {
    if (variant < 0 || variant >= kLinePathCount) return;
    pathA = kLinePaths[variant].pathA;
    pathB = kLinePaths[variant].pathB;
    answer = horizontalSteps(pathA) > horizontalSteps(pathB) ? "A" : "B";
}

void LongLineQuestion::draw() {
    auto panel = addQuestionPanel(this, "pan2.png");
    g_addWord(panel.get(), "question_title_longline", Vec2(320, kQuestionY), WordStyle{44, colors::white, 560});
    addPanelLabel(panel.get(), "A", 45, 200, kStartLabelY);
    addPanelLabel(panel.get(), "B", 45, 450, kStartLabelY);
    drawLine(panel.get(), pathA, 4, "st1_1.png", "st1_2.png");
    drawLine(panel.get(), pathB, 9, "st2_1.png", "st2_2.png");
}

Utterance LongLineQuestion::spoken() const {
    return Utterance().phrase("say_longer_line");
}

void LongLineQuestion::createOptions() {
    buildTextOptions(this, {"A", "B"}, {0, 1}, answer == "A" ? 0 : 1, 2);
}
