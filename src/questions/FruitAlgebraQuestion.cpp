#include "questions/FruitAlgebraQuestion.h"

#include <string>

#include "questions/FruitRow.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS(FruitAlgebraQuestion);

constexpr float kColumns[] = {210, 290, 370, 450, 530};
}  // namespace

void FruitAlgebraQuestion::createData() {
    valueA = 1 + randomBelow(9);
    valueB = 1 + randomBelow(9);
    doubleA = 2 * valueA;
    sumAB = valueA + valueB;
}

void FruitAlgebraQuestion::draw() {
    auto panel = addQuestionPanel(this);
    bool flip = (lrand48() & 1) != 0;
    int u = randomBelow(10);
    flipped = flip;
    fruitIndex = u;
    std::string fruitA = formatText("f%d.png", u), fruitB = formatText("f%d.png", (u + 1) % 10);
    int middle = static_cast<int>(panel->contentSize().height / 2);
    addFruitRow(panel.get(), {rowPicture(fruitA), rowText("+"), rowPicture(fruitA), rowText("="), rowText(doubleA)},
                kColumns, flip ? middle : middle + 100);
    addFruitRow(panel.get(),
                {rowPicture(flip ? fruitB : fruitA), rowText("+"), rowPicture(flip ? fruitA : fruitB), rowText("="),
                 rowText(sumAB)},
                kColumns, flip ? middle + 100 : middle);
    // the question: fruit B = ?, under the second fruit of the rows above
    addFruitRow(panel.get(), {rowPicture(fruitB), rowText("="), rowText("?")}, kColumns + 2, middle - 100);
}

Utterance FruitAlgebraQuestion::spoken() const {
    int a = fruitIndex, b = (fruitIndex + 1) % 10;
    Utterance same, mixed;  // said from the top row down
    same.fruit(a).expression("+").fruit(a).expression("=").number(doubleA).pause();
    mixed.fruit(flipped ? b : a).expression("+").fruit(flipped ? a : b).expression("=").number(sumAB).pause();
    Utterance u = flipped ? mixed : same;
    const Utterance& second = flipped ? same : mixed;
    u.items.insert(u.items.end(), second.items.begin(), second.items.end());
    return u.askValueOf(b);
}

void FruitAlgebraQuestion::createOptions() { buildStandardOptions(this, valueB); }
