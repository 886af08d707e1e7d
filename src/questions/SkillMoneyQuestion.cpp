#include "questions/SkillMoneyQuestion.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>

#include "common/MoneyRegion.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillOptions.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "scene/Sprite.h"

REGISTER_QUESTION_CLASS(SkillMoneyQuestion, 0, 1);

namespace {
constexpr float kCentreX = 360;

std::string pieceFrame(int value) {
    return formatText("skill_coin_%s_%d.png", g_moneyRegionTag(g_moneyRegion()), value);
}
}  // namespace

void SkillMoneyQuestion::createData() {
    const MoneyRegion region = g_moneyRegion();
    coins.clear();
    if (form == 0) {
        std::vector<int> pieces;
        for (int value : g_moneyPieces(region))
            if (value < g_payingPiece(region)) pieces.push_back(value);
        const int count = 2 + randomBelow(4);
        for (int i = 0; i < count; ++i) coins.push_back(pieces[size_t(randomBelow(int(pieces.size())))]);
        std::sort(coins.begin(), coins.end(), std::greater<int>());
        answer = std::accumulate(coins.begin(), coins.end(), 0);
    } else {
        const int paid = g_payingPiece(region), step = 5 * g_priceStep(region);
        coins.push_back(paid);
        price = step * (1 + randomBelow(paid / step - 1));
        answer = paid - price;
    }
}

void SkillMoneyQuestion::draw() {
    auto panel = addQuestionPanel(this);
    spots_.clear();
    valuesShown = false;
    const MoneyRegion region = g_moneyRegion();
    if (form == 0) {
        addPrompt(panel.get(), "question_title_skill_coins", 50, kCentreX, 770);
        // In one row when they fit, else three above and the rest below.
        const size_t perRow = coins.size() <= 3 ? coins.size() : 3;
        for (size_t i = 0; i < coins.size(); ++i) {
            size_t row = i / perRow, inRow = std::min(perRow, coins.size() - row * perRow);
            float x = kCentreX + (float(i % perRow) - float(inRow - 1) / 2) * 150;
            float y = coins.size() <= 3 ? 430 : 520 - 190 * float(row);
            addPanelPicture(panel.get(), pieceFrame(coins[i]), x, y)->setScale(1.3f);
            spots_.push_back({coins[i], x, y});
        }
    } else {
        addPrompt(panel.get(), "question_title_skill_change", 50, kCentreX, 770);
        addPrompt(panel.get(), "question_title_skill_pay", 45, 200, 600);
        addPanelPicture(panel.get(), pieceFrame(coins.front()), 200, 450)->setScale(1.3f);
        spots_.push_back({coins.front(), 200, 450});
        addPrompt(panel.get(), "question_title_skill_costs", 45, 520, 600);
        addPanelLabel(panel.get(), g_formatMoney(price, region), 90, 520, 500);
    }
}

void SkillMoneyQuestion::answerJudged(bool) {
    if (valuesShown || !gameLayer) return;
    eng::Node* panel = gameLayer->getChildByTag(kPictureContainerTag);
    if (!panel) return;
    valuesShown = true;
    // Under the coin, clear of the largest one (110 units across, drawn at 1.3).
    for (const Spot& spot : spots_)
        addPanelLabel(panel, g_formatMoney(spot.value, g_moneyRegion()), 36, spot.x, spot.y - 78);
}

// As the board shows it: "You pay one euro; it costs forty cents; how much change?"
Utterance SkillMoneyQuestion::spoken() const {
    if (form == 0) return Utterance().phrase("question_title_skill_coins");
    Utterance said;
    said.phrase("question_title_skill_pay").money(coins.front()).pause();
    said.phrase("question_title_skill_costs").money(price).pause();
    return said.phrase("question_title_skill_change");
}

std::string SkillMoneyQuestion::drawnKey() const {
    std::vector<int> numbers{form, price};
    numbers.insert(numbers.end(), coins.begin(), coins.end());
    return g_keyOfNumbers(numbers);
}

std::vector<int> SkillMoneyQuestion::wrongAmounts() const {
    const MoneyRegion region = g_moneyRegion();
    const int step = g_priceStep(region);
    if (form == 1) return {answer + 10 * step, price, answer - 10 * step, answer + 5 * step, answer - 5 * step};
    std::vector<int> wrong;
    wrong.push_back(answer + coins.back());                     // the last coin counted twice
    wrong.push_back(answer + coins.front());                    // the first coin counted twice
    wrong.push_back(answer - coins.back());                     // a coin left out
    wrong.push_back(int(coins.size()) * step);                  // each coin counted as one
    for (int off : {step, -step, 10 * step, -10 * step}) wrong.push_back(answer + off);
    return wrong;
}

void SkillMoneyQuestion::createOptions() {
    std::vector<std::string> wrong;
    for (int amount : wrongAmounts())
        if (amount > 0 && (form == 0 || amount < coins.front())) wrong.push_back(g_formatMoney(amount, g_moneyRegion()));
    buildSkillTextOptions(this, g_formatMoney(answer, g_moneyRegion()), wrong);
}
