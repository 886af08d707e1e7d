#include "questions/FruitEquationQuestion.h"

#include <string>
#include <utility>

#include "questions/FruitRow.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionSets.h"

namespace {
REGISTER_QUESTION_CLASS_AS("FruitEquQuestion", FruitEquationQuestion);

constexpr float kEquationColumns[] = {100, 180, 260, 340, 420, 500, 580};
constexpr float kAskColumns[] = {260, 340, 420};
}  // namespace

void FruitEquationQuestion::createData() {
    form = randomBelow(4);
    leftNumber = randomBelow(10);
    rightNumber = leftNumber + 1 + randomBelow(10);
    if (randomBelow(2) == 1) std::swap(leftNumber, rightNumber);
    // A + l = B + r makes A - B = r - l; A - l = B - r makes A - B = l - r (forms 1 and 3 alike).
    bool sumForm = form == 0 || form == 1;
    answer = (sumForm && leftNumber < rightNumber) || (!sumForm && leftNumber > rightNumber) ? 1 : 0;
}

void FruitEquationQuestion::draw() {
    auto panel = addQuestionPanel(this);
    int c = randomBelow(10);
    fruitIndex = c;
    FruitRowItem a = rowPicture(formatText("f%d.png", c)), b = rowPicture(formatText("f%d.png", (c + 1) % 10));
    FruitRowItem left = rowText(leftNumber), right = rowText(rightNumber);
    FruitRowItem sign = rowText(form < 2 ? "+" : "-"), equals = rowText("=");
    bool fruitFirst = form == 0 || form == 2;
    std::vector<FruitRowItem> equation =
        fruitFirst ? std::vector<FruitRowItem>{a, sign, left, equals, b, sign, right}
                   : std::vector<FruitRowItem>{left, sign, a, equals, right, sign, b};
    int middle = static_cast<int>(panel->contentSize().height / 2);
    addFruitRow(panel.get(), equation, kEquationColumns, middle + 100);
    addFruitRow(panel.get(), {a, rowText("?"), b}, kAskColumns, middle - 100);
}

Utterance FruitEquationQuestion::spoken() const {
    int a = fruitIndex, b = (fruitIndex + 1) % 10;
    std::string sign = form < 2 ? "+" : "-";
    Utterance u;
    if (form == 0 || form == 2)
        u.fruit(a).expression(sign).number(leftNumber).expression("=").fruit(b).expression(sign).number(rightNumber);
    else
        u.number(leftNumber).expression(sign).fruit(a).expression("=").number(rightNumber).expression(sign).fruit(b);
    // The two fruits never weigh the same and only "<" and ">" are offered.
    // Of two fruits, whether one is worth more: said so that nothing agrees with the fruit
    // ("la poire vaut plus ou moins que la fraise").
    return u.pause().word("ask_bigger_or_smaller").fruit(a).word("worth_more_or_less").fruit(b);
}

void FruitEquationQuestion::createOptions() { buildLessGreaterOptions(this, answer); }
