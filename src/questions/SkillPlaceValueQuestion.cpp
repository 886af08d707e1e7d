#include "questions/SkillPlaceValueQuestion.h"

#include <algorithm>
#include <string>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillOptions.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "scene/Sprite.h"

REGISTER_QUESTION_CLASS(SkillPlaceValueQuestion, 0, 1, 2, 3, 4);

namespace {
constexpr float kBlockSize = 30;  // a cube of the block pictures, unscaled
constexpr float kCentreX = 360;   // the plate's labels and pictures centre here

// Tens and ones, big: the rods in a row, the cubes in two columns beside them.
// `struck` of the rods (the last ones) are drawn as taken away.
void drawTensAndOnes(eng::Node* panel, int tens, int ones, float scale, float bottom, int struck = 0) {
    const float cube = kBlockSize * scale;
    const float rodStep = cube + 12 * scale;
    const float width = tens * rodStep + (ones > 0 ? 30 * scale + 2 * (cube + 6 * scale) : 0);
    float x = kCentreX - width / 2 + cube / 2;
    for (int t = 0; t < tens; ++t, x += rodStep)
        addPanelPicture(panel, t >= tens - struck ? "skill_rod_gone.png" : "skill_rod.png", x, bottom + 5 * cube)
            ->setScale(scale);
    x += 30 * scale - rodStep + cube;
    for (int o = 0; o < ones; ++o)
        addPanelPicture(panel, "skill_unit.png", x + float(o % 2) * (cube + 6 * scale),
                        bottom + cube / 2 + float(o / 2) * (cube + 6 * scale))
            ->setScale(scale);
}
}  // namespace

std::string SkillPlaceValueQuestion::expandedText(int n) {
    std::string text;
    for (int place : {100, 10, 1}) {
        int part = n / place % 10 * place;
        if (part == 0) continue;
        if (!text.empty()) text += " + ";
        text += std::to_string(part);
    }
    return text.empty() ? "0" : text;
}

std::string SkillPlaceValueQuestion::sumText() const {
    return std::to_string(number) + (change < 0 ? " - " : " + ") + std::to_string(change < 0 ? -change : change) + " = ?";
}

const char* SkillPlaceValueQuestion::promptKey() const {
    if (!asksMoreOrLess()) return "question_title_skill_number";
    switch (change) {
        case 10: return "question_title_skill_ten_more";
        case -10: return "question_title_skill_ten_less";
        case 100: return "question_title_skill_hundred_more";
        default: return "question_title_skill_hundred_less";
    }
}

void SkillPlaceValueQuestion::createData() {
    if (form == 0) {
        number = 11 + randomBelow(89);
        asBlocks = true;
        answer = number;
    } else if (form == 3) {
        asBlocks = true;
        kind = randomBelow(3);
        if (kind == 0) {
            number = 11 + randomBelow(88);
            change = std::min(1 + randomBelow(9), 99 - number);
        } else if (kind == 1) {
            number = 11 + randomBelow(79);
            change = 10 * (1 + randomBelow((99 - number) / 10));
        } else {
            number = 10 * (2 + randomBelow(8));
            change = -10 * (1 + randomBelow(number / 10 - 1));
        }
        answer = number + change;
    } else if (form == 1) {
        asBlocks = randomBelow(2) == 0;
        number = asBlocks ? 100 + randomBelow(300) : 100 + randomBelow(900);
        answer = number;
    } else {
        const int changes[4] = {10, -10, 100, -100};
        change = changes[randomBelow(form == 4 ? 2 : 4)];
        // A number the change keeps within 0 ... 999 (99 for form 4), at least 10 itself.
        const int top = form == 4 ? 99 : 999;
        int low = change < 0 ? -change : 10, high = change > 0 ? top - change : top;
        if (form == 2 && (change == 10 || change == -10)) high = std::min(high, randomBelow(2) == 0 ? 99 : 999);
        number = low + randomBelow(high - low + 1);
        asBlocks = number < 100;
        answer = number + change;
    }
}

void SkillPlaceValueQuestion::draw() {
    auto panel = addQuestionPanel(this);
    if (form == 3) {
        addPanelLabel(panel.get(), sumText(), 80, kCentreX, 740);
        if (change < 0) {
            drawTensAndOnes(panel.get(), number / 10, 0, 0.9f, 220, -change / 10);
        } else {
            drawTensAndOnes(panel.get(), number / 10, number % 10, 0.6f, 450);
            addPanelLabel(panel.get(), "+", 60, kCentreX, 400);
            drawTensAndOnes(panel.get(), change / 10, change % 10, 0.6f, 165);
        }
        return;
    }
    addPrompt(panel.get(), promptKey(), 50, kCentreX, 770);
    const int hundreds = number / 100, tens = number / 10 % 10, ones = number % 10;
    if (!asBlocks) {
        addPanelLabel(panel.get(), form == 1 ? expandedText(number) : std::to_string(number), form == 1 ? 80 : 120,
                      kCentreX, 480);
    } else if (hundreds == 0) {
        drawTensAndOnes(panel.get(), tens, ones, 0.9f, 260);
    } else {
        // The flats in a row above, the tens and ones smaller beneath them.
        const float scale = 0.6f, flat = 10 * kBlockSize * scale, step = flat + 12;
        float x = kCentreX - (hundreds * step - 12) / 2 + flat / 2;
        for (int h = 0; h < hundreds; ++h, x += step)
            addPanelPicture(panel.get(), "skill_flat.png", x, 560)->setScale(scale);
        drawTensAndOnes(panel.get(), tens, ones, scale, 200);
    }
}

Utterance SkillPlaceValueQuestion::spoken() const {
    if (form == 3) return Utterance().expression(sumText());
    Utterance said;
    if (asksMoreOrLess() && !asBlocks) said.number(number).pause();
    if (form == 1 && !asBlocks) said.expression(expandedText(number)).pause();
    return said.phrase(promptKey());
}

std::vector<int> SkillPlaceValueQuestion::wrongNumbers() const {
    const int hundreds = number / 100, tens = number / 10 % 10, ones = number % 10;
    std::vector<int> wrong;
    if (form == 3) {
        if (kind == 0) return {answer - 10, number + 10 * change, answer + 1, answer - 1, answer + 10};
        if (kind == 1) return {number + change / 10, answer + 10, answer - 10, answer + 1};
        return {number + change / 10, number - change, answer + 10, answer - 10};
    }
    if (asksMoreOrLess()) {
        const int step = change > 0 ? 1 : -1, size = change > 0 ? change : -change;
        wrong = {number + step, number - change, number + step * (size == 10 ? 100 : 10), answer + change,
                 answer + 1, answer - 1};
        return wrong;
    }
    if (form == 1 && !asBlocks) {
        // The parts written one after another: "400 + 5" read as 45 or 405 as 450.
        std::string written;
        for (int digit : {hundreds, tens, ones})
            if (digit != 0) written += std::to_string(digit);
        wrong.push_back(std::stoi(written));
        wrong.push_back(hundreds * 100 + ones * 10 + tens);
    }
    wrong.push_back(hundreds * 100 + ones * 10 + tens);  // tens and ones swapped
    if (asBlocks) wrong.push_back(hundreds + tens + ones);  // the pieces counted
    for (int off : {10, -10, 100, -100, 1, -1})
        if (form == 1 || (off != 100 && off != -100)) wrong.push_back(number + off);
    return wrong;
}

void SkillPlaceValueQuestion::createOptions() {
    // Reading a number off its blocks or parts, and sums of blocks, are written every
    // other question; ten more or less stays picked.
    if (!asksMoreOrLess() && g_answersTheOtherWay(this)) {
        buildNumberPad(this, answer);
        return;
    }
    std::vector<std::string> wrong;
    for (int n : wrongNumbers())
        if (n >= 0 && n <= (form == 4 ? 99 : 999) && (form >= 2 || n >= 1)) wrong.push_back(std::to_string(n));
    buildSkillTextOptions(this, std::to_string(answer), wrong);
}
