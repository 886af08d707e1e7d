#include "questions/PairRuleQuestion.h"

#include <string>

#include "common/Random.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
// The chapters ask for adding and taking away; the gallery shows the other two rules too.
REGISTER_QUESTION_CLASS_AS("LawQuestion", PairRuleQuestion, 0, 1, 2, 3);

// The rule constant k is base + r(range); a pair is made from x by the rule.
struct Rule {
    int base, range;
    int (*first)(int x, int k);
    int (*second)(int x, int k);
};
constexpr Rule kRules[] = {
    {4, 9, [](int x, int) { return x; }, [](int x, int k) { return x + k; }},
    {4, 9, [](int x, int k) { return x + k; }, [](int x, int) { return x; }},
    {2, 5, [](int x, int) { return x + 1; }, [](int x, int k) { return k * (x + 1); }},
    {2, 5, [](int x, int k) { return k * (x + 1); }, [](int x, int) { return x + 1; }},
};
constexpr int kRuleCount = sizeof kRules / sizeof kRules[0];

constexpr float kBoxX[3] = {150, 350, 550};
}  // namespace

void PairRuleQuestion::createData() {
    if (variant < 0 || variant >= kRuleCount) return;
    const Rule& rule = kRules[variant];
    int k = rule.base + randomBelow(rule.range);
    int x[3];
    g_distinctRandomNumbers(20, 3, x);
    for (int j = 0; j < 3; ++j) {
        pairs[2 * j] = rule.first(x[j], k);
        pairs[2 * j + 1] = rule.second(x[j], k);
    }
    hideSecond = randomBelow(2);
}

void PairRuleQuestion::draw() {
    auto panel = addQuestionPanel(this);
    float y = panel->contentSize().height / 2;
    for (int j = 0; j < 3; ++j) {
        Sprite* box = addPanelPicture(panel.get(), "law_bg.png", kBoxX[j], y);
        bool last = j == 2;
        addPanelLabel(box, last && !hideSecond ? "?" : std::to_string(pairs[2 * j]), 45, 48, 60);
        addPanelLabel(box, last && hideSecond ? "?" : std::to_string(pairs[2 * j + 1]), 45, 48, 180);
    }
}

// Each box read from the bottom up, as its arrow points: "1 becomes 11, 17 becomes 27,
// 12 becomes something".
Utterance PairRuleQuestion::spoken() const {
    Utterance said;
    said.phrase("say_find_rule");
    for (int j = 0; j < 3; ++j) {
        bool last = j == 2;
        if (last && !hideSecond) said.missingNumber();
        else said.number(pairs[2 * j]);
        said.word("becomes");
        if (last && hideSecond) said.missingNumber();
        else said.number(pairs[2 * j + 1]);
        said.pause();
    }
    return said.phrase("say_missing_number");
}

void PairRuleQuestion::createOptions() { buildStandardOptions(this, hiddenValue()); }
