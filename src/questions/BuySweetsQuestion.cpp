#include "questions/BuySweetsQuestion.h"

#include <iterator>

#include "common/MoneyRegion.h"
#include "common/CountedText.h"
#include "common/StringDictionary.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/ShuffledTextOptions.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS_AS("BuySugerQuestion", BuySweetsQuestion);

constexpr int kItems = 10;
constexpr const char* kCountingWord = "question_title_ge";
constexpr int kPrices[kItems] = {2, 3, 4, 5, 7, 9, 6, 8, 10, 13};

// Item i is shown as "t%d.png" of i + 1 (picture 0 is left to the sweets questions).
std::string itemPicture(int item) { return formatText("t%d.png", item + 1); }
}  // namespace

BuySweetsQuestion::BuySweetsQuestion(Chapter* chapter) : Question(chapter) {}

void BuySweetsQuestion::createData() {
    prices.assign(std::begin(kPrices), std::end(kPrices));
    itemA = randomBelow(kItems);
    itemB = randomBelow(kItems);
    countA = 10 + randomBelow(10);
    countB = 1 + randomBelow(19);
    answer = countA * prices[itemA] + countB * prices[itemB];
}

namespace {
// A price in whole units of the money the child counts ("$12", "12 €", "R$ 12", "12元").
std::string priceText(int price) { return g_formatWholeMoney(price, g_moneyRegion()); }


// How many of a sweet are bought, with the counting word that agrees: "1 piece", "19 pieces".
std::string countText(int count) { return std::to_string(count) + g_countedString(kCountingWord, count); }
}  // namespace

void BuySweetsQuestion::draw() {
    auto panel = addQuestionPanel(this);
    eng::Node* plate = panel.get();
    for (int i = 0; i < kItems; ++i) {
        float x = 110 + 120 * (i % 5);
        addPanelPicture(plate, itemPicture(i), x, 720 - 140 * (i / 5));
        markTableLabel(addPanelLabel(plate, priceText(prices[i]), 30, x, 660 - 140 * (i / 5)));
    }
    addPanelPicture(plate, itemPicture(itemA), 100, 360);
    addPanelLabel(plate, countText(countA), 40, 255, 360);
    addPanelPicture(plate, itemPicture(itemB), 100, 220);
    addPanelLabel(plate, countText(countB), 40, 255, 220);
    addPrompt(plate, "question_title_money", 50, 500, 290);
}

// The prices of the two sweets bought, in the order of the board, then how many of each:
// "The cake costs six dollars. The cupcake costs three dollars. You buy 19 pieces and 13
// pieces. How much do they cost?"
Utterance BuySweetsQuestion::spoken() const {
    Utterance said;
    for (int item : {itemA, itemB}) {
        if (item == itemB && itemA == itemB) break;  // one price, said once
        said.phrase(formatText("sweet_%d", item + 1)).word("costs").money(100 * prices[item]).pause();
    }
    const char gender = g_genderMark(g_nounGender(kCountingWord));
    said.phrase("say_you_buy").count(countA, gender).phrase(g_countedClip(kCountingWord, countA)).word("and");
    said.count(countB, gender).phrase(g_countedClip(kCountingWord, countB)).pause();
    return said.phrase("question_title_money");
}

void BuySweetsQuestion::createOptions() {
    std::vector<int> run = standardOptionValues(answer, randomBelow(3));
    std::vector<std::string> texts;
    int rightIndex = 0;
    for (int i = 0; i < 4; ++i) {
        if (run[i] == answer) rightIndex = i;
        texts.push_back(priceText(run[i]));
    }
    buildShuffledTextOptions(this, texts, rightIndex);
}
