#include "questions/SkillCountQuestion.h"

#include <string>

#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "questions/SkillPieces.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

using namespace eng;

namespace {
REGISTER_QUESTION_CLASS(SkillCountQuestion, 0, 1);

constexpr Color3 kCardInk{74, 48, 24};  // dark brown on the cream cards

int digitsSwapped(int n) { return n < 10 ? n : n % 10 * 10 + n / 10; }
}  // namespace

void SkillCountQuestion::createData() {
    if (variant == 1) {
        form = 2 + randomBelow(4);
        static constexpr int kSteps[] = {1, 5, 10, 100};
        step = kSteps[form - 2];
        if (form == 2) answer = randomBelow(2) == 1 ? 100 * (1 + randomBelow(9)) : 101 + randomBelow(20);
        else if (form == 3) answer = 5 * (4 + randomBelow(197));
        else if (form == 4) answer = 40 + randomBelow(961);
        else answer = 400 + randomBelow(601);
        return;
    }
    form = randomBelow(2);
    if (form == 1) {
        step = 10;
        answer = 10 * (4 + randomBelow(7));
        return;
    }
    step = 1;
    if (randomBelow(2) == 1) {
        answer = 10 * (1 + randomBelow(10));
    } else {
        answer = 4 + randomBelow(96);
        if (answer % 10 == 0) ++answer;
    }
}

std::vector<int> SkillCountQuestion::shownNumbers() const {
    return {answer - 3 * step, answer - 2 * step, answer - step};
}

std::vector<int> SkillCountQuestion::optionValues() const {
    int last = answer - step;
    if (form == 2 && answer % 100 == 0)
        return g_optionsFromMistakes(answer, {answer - 100, answer - 90, answer + 1, last});
    if (form == 2) return g_optionsFromMistakes(answer, {answer + 1, last, answer + 10, answer - 10});
    if (form == 3) return g_optionsFromMistakes(answer, {last + 1, answer + 5, last});
    if (form == 4) return g_optionsFromMistakes(answer, {last + 1, answer + 10, last, last + 100});
    if (form == 5) return g_optionsFromMistakes(answer, {last + 1, answer + 100, last, last + 10});
    if (form == 1) return g_optionsFromMistakes(answer, {last + 1, answer + 10, last});
    if (answer % 10 == 0) return g_optionsFromMistakes(answer, {answer - 10, answer + 1, last, answer + 10});
    return g_optionsFromMistakes(answer, {answer + 1, last, answer + 10, digitsSwapped(answer)});
}

void SkillCountQuestion::draw() {
    auto panel = addQuestionPanel(this);
    addTopPrompt(panel.get(), "skill_what_next", 640);
    std::vector<int> shown = shownNumbers();
    for (int i = 0; i < 4; ++i) {
        Sprite* card = addPanelPicture(panel.get(), i < 3 ? "num_card.png" : "num_card_q.png", cardX(i), kCardsY);
        Size size = card->contentSize();
        std::string text = i < 3 ? std::to_string(shown[size_t(i)]) : "?";
        // four digits take a smaller size to stay inside the card
        Label* number = addPanelLabel(card, text, text.size() > 3 ? 50 : 64, size.width / 2, size.height / 2);
        number->setColor(kCardInk);
    }
}

Utterance SkillCountQuestion::spoken() const { return Utterance().phrase("say_what_next").numbers(shownNumbers()); }

void SkillCountQuestion::createOptions() {
    if (g_answersTheOtherWay(this)) buildNumberPad(this, answer);
    else buildShuffledNumberOptions(this, optionValues(), answer);
}
