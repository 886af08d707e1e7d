#include "support/QuizTestSupport.h"

#include <cstdlib>

#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

namespace test {

void SumTestQuestion::createData() {
    a = 1 + static_cast<int>(lrand48() % 9);
    b = static_cast<int>(lrand48() % 9);
    answer = a + b;
}

void SumTestQuestion::draw() {
    auto plate = eng::Sprite::createWithFrame("pan.png");
    plate->setPosition(360, 820);
    auto prompt = eng::Label::create(std::to_string(a) + " + " + std::to_string(b), "Arial", 60);
    prompt->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(prompt);
    gameLayer->addChild(plate, 0, kPictureContainerTag);
}

void SumTestQuestion::createOptions() { buildStandardOptions(this, answer); }

StandInQuestions::StandInQuestions(const std::vector<std::pair<int, int>>& gradeChapters) {
    for (auto [grade, chapter] : gradeChapters)
        for (const std::string& name : g_missingQuestionClasses(grade, chapter)) {
            registerQuestionClass(name, [](Chapter* c, int arg) { return std::make_unique<SumTestQuestion>(c, arg); });
            added_.push_back(name);
        }
}

StandInQuestions::~StandInQuestions() {
    for (const std::string& name : added_) unregisterQuestionClass(name);
}

std::vector<AnswerButton*> currentButtons(QuizScreen* screen) {
    std::vector<AnswerButton*> out;
    if (!screen || !screen->chapter) return out;
    Question* q = screen->chapter->currentQuestion();
    if (!q) return out;
    for (auto& item : q->options) out.push_back(item.get());
    return out;
}

AnswerButton* rightButton(QuizScreen* screen) {
    for (AnswerButton* item : currentButtons(screen))
        if (item->question && item->optionIndex == item->question->rightAnswerIndex) return item;
    return nullptr;
}

AnswerButton* wrongButton(QuizScreen* screen) {
    for (AnswerButton* item : currentButtons(screen))
        if (item->question && item->optionIndex != item->question->rightAnswerIndex) return item;
    return nullptr;
}

NumberPad* currentPad(QuizScreen* screen) {
    if (!screen || !screen->chapter) return nullptr;
    Question* q = screen->chapter->currentQuestion();
    return q ? q->pad.get() : nullptr;
}

std::vector<eng::Node*> padTaps(const NumberPad& pad, int number) {
    std::vector<eng::Node*> taps;
    for (char digit : std::to_string(number)) taps.push_back(pad.digitKey(digit - '0'));
    taps.push_back(pad.okKey());
    return taps;
}

std::vector<eng::Node*> rightAnswerTaps(QuizScreen* screen) {
    if (NumberPad* pad = currentPad(screen)) return padTaps(*pad, pad->question->writtenAnswer);
    if (AnswerButton* right = rightButton(screen)) return {right};
    return {};
}

}  // namespace test
