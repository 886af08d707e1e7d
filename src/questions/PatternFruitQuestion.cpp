#include "questions/PatternFruitQuestion.h"

#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(PatternFruitQuestion);

constexpr float kCellPitch = 124;        // the cells of "fruitGrid3.png"
constexpr float kFruitInCell = 96;       // the fruit as drawn, in the cells' 108-unit squares
constexpr float kHiddenMarkSize = 60;    // the "?" of the hidden row
constexpr float kOptionFruitSize = 74;   // three on a button, 88 apart
constexpr float kOptionFruitPitch = 88;
}  // namespace

// Grids 0..5 turn each row left by one place, grids 6..9 turn it right.
const FruitGrid kFruitGrids[kFruitGridCount] = {
    {1, 2, 3, 2, 3, 1, 3, 1, 2},
    {1, 3, 2, 3, 2, 1, 2, 1, 3},
    {2, 1, 3, 1, 3, 2, 3, 2, 1},
    {2, 3, 1, 3, 1, 2, 1, 2, 3},
    {3, 1, 2, 1, 2, 3, 2, 3, 1},
    {3, 2, 1, 2, 1, 3, 1, 3, 2},
    {1, 2, 3, 3, 1, 2, 2, 3, 1},
    {1, 3, 2, 2, 1, 3, 3, 2, 1},
    {2, 1, 3, 3, 2, 1, 1, 3, 2},
    {2, 3, 1, 1, 2, 3, 3, 1, 2},
};

void PatternFruitQuestion::createData() {
    hiddenRow = randomBelow(3);
    if (variant >= 0 && variant < kFruitGridCount) grid = kFruitGrids[variant];
    int fruits[3];
    g_distinctRandomNumbers(10, 3, fruits);
    fruitPics.clear();
    for (int f : fruits) fruitPics.push_back(formatText("f%d.png", f));
}

std::vector<std::string> PatternFruitQuestion::candidateRows() const {
    int a = grid[hiddenRow * 3], b = grid[hiddenRow * 3 + 1], c = grid[hiddenRow * 3 + 2];
    return {formatText("%d%d%d", a, b, c), formatText("%d%d%d", b, a, c), formatText("%d%d%d", a, c, b),
            formatText("%d%d%d", b, c, a)};
}

void PatternFruitQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "question_title_patrernfruit", 700);
    Size plate = panel->contentSize();
    Sprite* tray = addPanelPicture(panel.get(), "fruitGrid3.png", plate.width / 2, plate.height / 2);
    for (int i = 0; i < 9; ++i) {
        int row = i / 3, column = i % 3;
        float x = kCellPitch / 2 + kCellPitch * column, y = kCellPitch / 2 + kCellPitch * row;
        if (row == hiddenRow) addPanelLabel(tray, "?", kHiddenMarkSize, x, y);
        else if (grid[i] >= 1 && grid[i] <= 3) addFruitPicture(tray, fruitPics[grid[i] - 1], x, y, kFruitInCell);
    }
}

Utterance PatternFruitQuestion::spoken() const {
    return Utterance().phrase("question_title_patrernfruit");
}

void PatternFruitQuestion::createOptions() {
    clearOptions(this);
    std::vector<std::string> rows = candidateRows();
    int slots[4] = {0, 1, 2, 3};
    g_shuffle(slots, 4);
    for (int i = 0; i < 4; ++i) {
        AnswerButton* item = addOption(this, slots[i], 4);
        if (i == 0) rightAnswerIndex = slots[i];
        Size size = item->contentSize();
        for (int j = 0; j < 3; ++j) {
            auto fruit = Sprite::createWithFrame(fruitPics[rows[i][j] - '1']);
            fruit->setScale(kOptionFruitSize / fruit->contentSize().width);
            fruit->setPosition(size.width / 2 - kOptionFruitPitch + kOptionFruitPitch * j, size.height / 2);
            item->addChild(fruit);
        }
    }
    makeOptionContainer(this);
}
