#include "questions/SkillCompareQuestion.h"

#include <algorithm>
#include <utility>

#include "common/Random.h"
#include "common/StringDictionary.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "quiz/OptionSets.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(SkillCompareQuestion, 0, 1);

constexpr float kSpreadWidth = 560;  // the widest a spread row stands, first to last fruit
const char* const kSigns[3] = {"<", "=", ">"};
constexpr float kSignSize = 60;
constexpr float kDropArea = 220;  // around the gap: a child's drop need not be exact  // the signs on the buttons, large enough to tell < from >

// Two different numbers of `digits` digits, built as kind 1, 2, 3 or 4 of the header.
std::pair<int, int> numberPair(int digits, int kind) {
    switch (kind) {
        case 0: {
            int a = digits == 2 ? 10 + randomBelow(90) : 100 + randomBelow(900);
            return {a, a};
        }
        case 1: {  // the last two digits swapped
            int x = 1 + randomBelow(9), y = randomBelow(9);
            if (y >= x) ++y;
            if (digits == 2 && y == 0) y = x == 9 ? 8 : x + 1;  // no leading zero
            int hundreds = digits == 2 ? 0 : 100 * (1 + randomBelow(9));
            return {hundreds + 10 * x + y, hundreds + 10 * y + x};
        }
        case 2: {  // the first digit one more, the later digits smaller
            int first = 1 + randomBelow(8), bigLater = 5 + randomBelow(5), smallLater = randomBelow(5);
            if (digits == 2) return {10 * first + bigLater, 10 * (first + 1) + smallLater};
            int ones = randomBelow(10), otherOnes = randomBelow(10);
            return {100 * first + 10 * bigLater + ones, 100 * (first + 1) + 10 * smallLater + otherOnes};
        }
        case 3: {  // only the last digit differs
            int last = randomBelow(10), other = randomBelow(9);
            if (other >= last) ++other;
            int front = digits == 2 ? 10 * (1 + randomBelow(9)) : 10 * (10 + randomBelow(90));
            return {front + last, front + other};
        }
        default: {
            int low = digits == 2 ? 10 : 100, span = digits == 2 ? 90 : 900;
            int a = low + randomBelow(span), b = low + randomBelow(span - 1);
            if (b >= a) ++b;
            return {a, b};
        }
    }
}

// The pitch of a spread row of `count` fruit beside a row of `other`: one pitch longer
// than the other row, or as long as the plate allows; 0 when that is too close to the
// unspread pitch to be seen, or the row has one fruit.
float spreadPitch(int count, int other) {
    if (count < 2) return 0;
    float span = std::min(kSpreadWidth, (other - 1) * SkillCompareQuestion::kPitch + SkillCompareQuestion::kPitch);
    float pitch = span / float(count - 1);
    return pitch >= 1.2f * SkillCompareQuestion::kPitch ? pitch : 0;
}
}  // namespace

const char* SkillCompareQuestion::signBetween(int a, int b) { return kSigns[a < b ? 0 : a == b ? 1 : 2]; }

void SkillCompareQuestion::createData() {
    spread = false;
    asksFewer = false;
    if (variant == 1) {
        form = randomBelow(3) == 0 ? 0 : 1;
        int kind = randomBelow(6);
        auto [a, b] = numberPair(form == 0 ? 2 : 3, std::min(kind, 4));
        if (randomBelow(2) == 1) std::swap(a, b);
        left = a;
        right = b;
        answer = a < b ? 0 : a == b ? 1 : 2;
        return;
    }
    form = randomBelow(2);
    if (form == 1) {
        int pair = randomBelow(3), a, b;
        if (pair == 0) {
            a = 1 + randomBelow(9);
            b = a + 1;
        } else if (pair == 1) {
            a = 10;
            b = 1 + randomBelow(9);
        } else {
            a = 1 + randomBelow(10);
            b = 1 + randomBelow(9);
            if (b >= a) ++b;
        }
        if (randomBelow(2) == 1) std::swap(a, b);
        left = a;
        right = b;
        asksFewer = randomBelow(2) == 1;
        answer = (left > right) != asksFewer ? 0 : 1;
        return;
    }
    int kinds[2];
    g_distinctRandomNumbers(kSkillFruitKinds, 2, kinds);
    topFruit = g_skillFruit(kinds[0]);
    bottomFruit = g_skillFruit(kinds[1]);
    left = 1 + randomBelow(10);
    int relation = randomBelow(3), gap = 1 + randomBelow(3);
    int sign = relation == 0 ? 0 : relation == 1 ? -1 : 1;  // the bottom row against the top one
    right = left + sign * gap;
    if (right < 1 || right > 10) right = left - sign * gap;
    asksFewer = randomBelow(2) == 1;
    bool wantSpread = randomBelow(2) == 1;
    spread = wantSpread && spreadPitch(std::min(left, right), std::max(left, right)) > 0;
    if (left == right) answer = 2;
    else answer = (left > right) != asksFewer ? 0 : 1;
}

void SkillCompareQuestion::answerJudged(bool judgedRight) {
    // The sign dragged or tapped in stands in the gap once it is right.
    if (judgedRight && variant == 1 && comparison_)
        comparison_->setString(formatText("%d  %s  %d", left, kSigns[answer], right));
}

std::string SkillCompareQuestion::comparisonText() const { return formatText("%d  ?  %d", left, right); }

void SkillCompareQuestion::draw() {
    auto panel = addQuestionPanel(this);
    if (variant == 1) {
        addTopPrompt(panel.get(), "skill_which_sign", 720);
        comparison_ = addPanelLabel(panel.get(), comparisonText(), 96, 340, 500);
        return;
    }
    if (form == 1) {
        addTopPrompt(panel.get(), asksFewer ? "skill_which_smaller" : "skill_which_bigger", 480);
        return;
    }
    addTopPrompt(panel.get(), asksFewer ? "skill_which_fewer" : "skill_which_more", 720);
    // The spread row is the one with fewer fruit, or the bottom one when both are the same.
    bool spreadTop = spread && left < right;
    float pitches[2] = {spreadTop ? spreadPitch(left, right) : kPitch,
                        spread && !spreadTop ? spreadPitch(right, left) : kPitch};
    // Both rows start from one left edge, which centres the wider row on the plate.
    float widest = std::max((left - 1) * pitches[0], (right - 1) * pitches[1]);
    float leftEdge = 340 - widest / 2;
    for (int row = 0; row < 2; ++row) {
        std::string picture = formatText("sk_graph%d.png", row == 0 ? topFruit : bottomFruit);
        for (int i = 0, count = row == 0 ? left : right; i < count; ++i)
            addPanelPicture(panel.get(), picture, leftEdge + i * pitches[row], row == 0 ? kTopRowY : kBottomRowY);
    }
}

Utterance SkillCompareQuestion::spoken() const {
    if (variant == 1)
        return Utterance().word("is").number(left).word("bigger_smaller_or_same").number(right);
    if (form == 1)
        return Utterance().phrase(asksFewer ? "skill_which_smaller" : "skill_which_bigger");
    return Utterance().phrase(asksFewer ? "skill_which_fewer" : "skill_which_more");
}

void SkillCompareQuestion::createOptions() {
    clearOptions(this);
    if (variant == 1) {
        buildTextOptions(this, {kSigns[0], kSigns[1], kSigns[2]}, {0, 1, 2}, answer, 3, kSignSize);
        // Every other question the sign is dragged into the gap (a tap still answers).
        if (comparison_ && g_answersTheOtherWay(this))
            for (auto& option : options) option->setDropTarget(comparison_.get(), Size(kDropArea, kDropArea));
        return;
    }
    if (form == 1) {
        buildTextOptions(this, {std::to_string(left), std::to_string(right)}, {0, 1}, answer, 2);
        return;
    }
    addPictureOption(this, 0, 3, formatText("sk_fruit%d.png", topFruit), 1.0f);
    addPictureOption(this, 1, 3, formatText("sk_fruit%d.png", bottomFruit), 1.0f);
    addTextOption(this, 2, 3, g_getString("skill_word_same"));
    rightAnswerIndex = answer;
    makeOptionContainer(this);
}
