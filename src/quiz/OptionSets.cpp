#include "quiz/OptionSets.h"

#include "common/Random.h"
#include "quiz/OptionBuilders.h"
#include "quiz/Question.h"
#include "scene/Sprite.h"

namespace {
constexpr float kSignFontSize = 45;
}

void buildTrueFalseOptions(Question* question, bool isTrue) {
    clearOptions(question);
    int slots[2] = {0, 1};
    g_shuffle(slots, 2);
    const bool values[2] = {true, false};
    for (int i = 0; i < 2; ++i) {
        addPictureOption(question, slots[i], 2, values[i] ? "true.png" : "false.png");
        if (values[i] == isTrue) question->rightAnswerIndex = slots[i];
    }
    makeOptionContainer(question);
}

void buildLessGreaterOptions(Question* question, int answer) {
    int slots[2] = {0, 1};
    g_shuffle(slots, 2);
    buildTextOptions(question, {"<", ">"}, {slots[0], slots[1]}, answer, 2, kSignFontSize);
}

void buildShiftedRunOptions(Question* question, int answer, int d0, int d2, int d3) {
    clearOptions(question);
    const int values[4] = {answer + d0, answer, answer + d2, answer + d3};
    int slots[4] = {0, 1, 2, 3};
    g_shuffle(slots, 4);
    for (int i = 0; i < 4; ++i) {
        addTextOption(question, slots[i], 4, std::to_string(values[i]));
        if (values[i] == answer) question->rightAnswerIndex = slots[i];
    }
    makeOptionContainer(question);
}

AnswerButton* addPictureOption(Question* question, int slot, int optionCount, const std::string& frameName,
                               float scale) {
    AnswerButton* item = addOption(question, slot, optionCount);
    auto picture = eng::Sprite::createWithFrame(frameName);
    picture->setScale(scale);
    addNodeToOption(item, picture.get());
    return item;
}
