#include "questions/QuestionPanel.h"

#include <cstdarg>
#include <cstdio>

#include "common/StringDictionary.h"
#include "common/Random.h"
#include "quiz/QuizScreen.h"
#include "quiz/Question.h"

using namespace eng;

Ptr<Sprite> addQuestionPanel(Question* question, const std::string& frameName) {
    auto panel = Sprite::createWithFrame(frameName);
    panel->setPosition(kPanelX, kPanelY);
    if (question->gameLayer) {
        question->gameLayer->removeChildByTag(kPictureContainerTag);  // an older plate gives way, as the buttons do
        question->gameLayer->addChild(panel, kQuestionZOrder, kPictureContainerTag);
    }
    return panel;
}

std::vector<Vec2> randomGridSpots(int count) {
    std::vector<int> cells(count);
    g_distinctRandomNumbers(100, count, cells.data());
    std::vector<Vec2> spots;
    for (int cell : cells) {
        int column = (cell + 1) % 10, row = (cell + 1) / 10;
        spots.emplace_back(60 + 60 * column, 60 + 60 * row);
    }
    return spots;
}

Label* addPanelLabel(Node* panel, const std::string& text, float size, float x, float y) {
    auto label = Label::create(text, "Arial", size, Size(), TextAlign::Center, VerticalAlign::Top);
    label->setPosition(x, y);
    panel->addChild(label);
    return label.get();
}

void markPlaceLabel(Node* label) { label->setName(kPlaceLabelName); }

void markTableLabel(Node* label) { label->setName(kTableLabelName); }

Label* addPrompt(Node* panel, const std::string& key, float size, float x, float y) {
    return addPanelLabel(panel, g_getString(key), size, x, y);
}

Label* addTopPrompt(Node* panel, const std::string& key, float y) {
    constexpr float kRoom = 620;  // the plate's width less its rim and a margin
    Label* label = addPrompt(panel, key, kTopPromptSize, kPanelX, y);
    if (label->contentSize().width > kRoom) label->setScale(kRoom / label->contentSize().width);
    return label;
}

Sprite* addPanelPicture(Node* panel, const std::string& frameName, float x, float y) {
    auto picture = Sprite::createWithFrame(frameName);
    picture->setPosition(x, y);
    panel->addChild(picture);
    return picture.get();
}

Sprite* addFruitPicture(Node* parent, const std::string& frameName, float x, float y, float size) {
    Sprite* fruit = addPanelPicture(parent, frameName, x, y);
    float width = fruit->contentSize().width;
    if (width > size) fruit->setScale(size / width);  // drawn large, never scaled up
    return fruit;
}

std::string formatText(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}
