#include "questions/SkillOddEvenQuestion.h"

#include <algorithm>

#include "common/Random.h"
#include "common/StringDictionary.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(SkillOddEvenQuestion, 0, 1);

constexpr float kCardPitchX = 165, kCardPitchY = 116, kPairHalfGap = 38, kArrayPitch = 96;
}  // namespace

void SkillOddEvenQuestion::createData() {
    if (variant == 1) {
        rows = 2 + randomBelow(4);
        columns = 2 + randomBelow(4);
        fruit = g_skillFruit(randomBelow(kSkillFruitKinds));
        answer = rows * columns;
        return;
    }
    form = randomBelow(2);
    if (form == 0) {
        count = 2 + randomBelow(19);
        fruit = g_skillFruit(randomBelow(kSkillFruitKinds));
        answer = count % 2;
        return;
    }
    asksOdd = randomBelow(2) == 1;
    answer = (asksOdd ? 1 : 2) + 2 * randomBelow(10);
    trap = randomBelow(5);
}

std::vector<int> SkillOddEvenQuestion::optionValues() const {
    if (variant == 1)
        return g_optionsFromMistakes(answer, {rows + columns, answer - columns, answer + columns, answer - 1, answer + 1});
    std::vector<int> values = {answer};
    int tensTrap = asksOdd ? 10 + 2 * trap : 21 + 2 * trap;
    for (int v : {answer - 1, answer + 1, tensTrap, answer + 3, answer + 5})
        if (v > 0 && values.size() < 4 && std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    return values;
}

std::string SkillOddEvenQuestion::sumText() const {
    std::string text = std::to_string(columns);
    for (int r = 1; r < rows; ++r) text += " + " + std::to_string(columns);
    return text + " = ?";
}

void SkillOddEvenQuestion::draw() {
    auto panel = addQuestionPanel(this);
    if (variant == 1) {
        addPrompt(panel.get(), "skill_how_many_in_all", 50, 340, 750);
        addPanelLabel(panel.get(), sumText(), 64, 340, 670);
        std::string picture = formatText("sk_fruit%d.png", fruit);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                addPanelPicture(panel.get(), picture, 340 + (c - (columns - 1) / 2.0f) * kArrayPitch,
                                330 + ((rows - 1) / 2.0f - r) * kArrayPitch);
        return;
    }
    if (form == 1) {
        addPrompt(panel.get(), asksOdd ? "skill_which_odd" : "skill_which_even", 50, 340, 500);
        return;
    }
    addPrompt(panel.get(), "skill_odd_or_even", 50, 340, 740);
    // Pairs on cards, four cards a row; an odd count leaves the last card half empty.
    int cards = (count + 1) / 2, rowsOfCards = (cards + 3) / 4;
    std::string picture = formatText("sk_graph%d.png", fruit);
    for (int card = 0; card < cards; ++card) {
        int row = card / 4, inRow = std::min(4, cards - 4 * row);
        float x = 340 + (card % 4 - (inRow - 1) / 2.0f) * kCardPitchX;
        float y = 400 + ((rowsOfCards - 1) / 2.0f - row) * kCardPitchY;
        Sprite* pair = addPanelPicture(panel.get(), "pair_card.png", x, y);
        Size size = pair->contentSize();
        for (int side = 0; side < 2 && 2 * card + side < count; ++side)
            addPanelPicture(pair, picture, size.width / 2 + (side == 0 ? -kPairHalfGap : kPairHalfGap), size.height / 2);
    }
}

Utterance SkillOddEvenQuestion::spoken() const {
    if (variant == 1) return Utterance().phrase("skill_how_many_in_all").expression(sumText());
    if (form == 1) return Utterance().phrase(asksOdd ? "skill_which_odd" : "skill_which_even");
    return Utterance().phrase("skill_odd_or_even");
}

void SkillOddEvenQuestion::createOptions() {
    if (variant == 1 || form == 1) {
        buildShuffledNumberOptions(this, optionValues(), answer);
        return;
    }
    int slots[2] = {0, 1};
    g_shuffle(slots, 2);
    // "odd" is made first, "even" second.
    buildTextOptions(this, {g_getString("skill_word_odd"), g_getString("skill_word_even")}, {slots[0], slots[1]},
                     answer == 1 ? 0 : 1, 2);
}
