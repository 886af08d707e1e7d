#include "quiz/OptionBuilders.h"

#include <cstdlib>

#include "common/Random.h"
#include "quiz/QuizScreen.h"
#include "quiz/NumberPad.h"
#include "quiz/Question.h"

using namespace eng;

void clearOptions(Question* question) {
    for (auto& item : question->options) {
        item->question = nullptr;
        item->removeFromParent();
    }
    question->options.clear();
}

AnswerButton* addOption(Question* question, int slot, int optionCount) {
    auto item = AnswerButton::create(question, slot, optionCount);
    question->options.push_back(item);
    return item.get();
}

Label* addLabelToOption(AnswerButton* item, const std::string& text, float fontSize) {
    auto label = Label::create(text, "Arial", fontSize);
    float room = item->contentSize().width - 2 * kOptionLabelMargin;
    if (room > 0 && label->contentSize().width > room) label->setScale(room / label->contentSize().width);
    addNodeToOption(item, label);
    return label.get();
}

void addNodeToOption(AnswerButton* item, Node* node) {
    node->setPosition(item->contentSize().width / 2, item->contentSize().height / 2);
    item->addChild(node, kOptionLabelZOrder);
}

AnswerButton* addTextOption(Question* question, int slot, int optionCount, const std::string& text, float fontSize) {
    AnswerButton* item = addOption(question, slot, optionCount);
    addLabelToOption(item, text, fontSize);
    return item;
}

Sprite* makeOptionContainer(Question* question) {
    if (!question->gameLayer) return nullptr;
    question->gameLayer->removeChildByTag(kOptionContainerTag);
    auto container = Sprite::create();
    container->setPosition(0, 0);
    for (auto& item : question->options) container->addChild(item);
    question->gameLayer->addChild(container, kQuestionZOrder, kOptionContainerTag);
    return container.get();
}

std::vector<int> standardOptionValues(int answer, int k, int step) {
    int first = k == 0 ? answer - step : k == 1 ? answer - 2 * step : answer;
    return {first, first + step, first + 2 * step, first + 3 * step};
}

void buildStandardOptions(Question* question, int answer, int step) {
    int k = static_cast<int>(lrand48() % 3);
    buildShuffledNumberOptions(question, standardOptionValues(answer, k, step), answer);
}

void buildShuffledNumberOptions(Question* question, const std::vector<int>& values, int answer,
                                const std::string& suffix) {
    clearOptions(question);
    int slots[4] = {0, 1, 2, 3};
    g_shuffle(slots, 4);
    for (int i = 0; i < 4 && i < static_cast<int>(values.size()); ++i) {
        addTextOption(question, slots[i], 4, std::to_string(values[i]) + suffix);
        if (values[i] == answer) question->rightAnswerIndex = slots[i];
    }
    makeOptionContainer(question);
}

void buildTextOptions(Question* question, const std::vector<std::string>& texts, const std::vector<int>& slots,
                      int rightIndex, int optionCount, float fontSize) {
    clearOptions(question);
    for (size_t i = 0; i < texts.size() && i < slots.size(); ++i) {
        addTextOption(question, slots[i], optionCount, texts[i], fontSize);
        if (static_cast<int>(i) == rightIndex) question->rightAnswerIndex = slots[i];
    }
    makeOptionContainer(question);
}

void buildNumberPad(Question* question, int answer, Vec2 displayCentre) {
    clearOptions(question);
    const int digits = static_cast<int>(std::to_string(answer < 0 ? 0 : answer).size());
    // One more digit than the answer has, so a child's longer wrong number can be written.
    question->pad = NumberPad::create(question, displayCentre, digits + 1);
    question->writtenAnswer = answer;
    if (Sprite* container = makeOptionContainer(question)) container->addChild(question->pad);
}

bool g_answersTheOtherWay(const Question* question) {
    return question->placeInChapter >= 0 && question->placeInChapter % 2 == 1;
}
