#include "questions/PatternChartQuestion.h"

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "quiz/OptionSets.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(PatternChartQuestion);

constexpr float kOptionScale = 0.6f;

struct CardPlace {
    float x, fromTop;
};
constexpr CardPlace kPlaces[4] = {{200, 300}, {500, 300}, {200, 560}, {500, 560}};
}  // namespace

ChartCard PatternChartQuestion::wrongCard(int chart, int cell) {
    if (chart <= 6) return {chart + 1, cell};
    if (chart == 7) return {6, cell};
    if (chart == 8) return {5, 3 - cell};
    return {7, 3 - cell};
}

std::string PatternChartQuestion::cardFrame(ChartCard card) {
    return formatText("chart%d_%d.png", card.chart, card.cell);
}

void PatternChartQuestion::createData() { hiddenCell = randomBelow(3) + (variant > 7 ? 1 : 0); }

void PatternChartQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_patrernchart", 700);
    float height = panel->contentSize().height;
    for (int cell = 0; cell < 4; ++cell) {
        std::string frame = cell == hiddenCell ? "chartqu.png" : cardFrame({variant, cell});
        Sprite* card = addPanelPicture(panel.get(), frame, kPlaces[cell].x, height - kPlaces[cell].fromTop);
        Label* caption = addPanelLabel(card, formatText("(%c)", '1' + cell), 40, card->contentSize().width / 2, -50);
        markPlaceLabel(caption);
        card->reorderChild(caption, 1000);
    }
}

Utterance PatternChartQuestion::spoken() const {
    return Utterance().phrase("question_title_patrernchart");
}

void PatternChartQuestion::createOptions() {
    clearOptions(this);
    bool rightFirst = (lrand48() & 1) != 0;
    std::string right = cardFrame({variant, hiddenCell}), wrong = cardFrame(wrongCard(variant, hiddenCell));
    addPictureOption(this, 0, 2, rightFirst ? right : wrong, kOptionScale);
    addPictureOption(this, 1, 2, rightFirst ? wrong : right, kOptionScale);
    rightAnswerIndex = rightFirst ? 0 : 1;
    makeOptionContainer(this);
}
