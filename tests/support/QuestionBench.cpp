#include "support/QuestionBench.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "data/UserData.h"
#include "quiz/Curriculum.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

namespace test {

std::string labelOf(const eng::Node* node) {
    for (auto& child : node->children())
        if (auto* label = dynamic_cast<const eng::Label*>(child.get())) return label->string();
    return {};
}

std::vector<std::string> framesOn(const eng::Node* node) {
    std::vector<std::string> out;
    for (auto& child : node->children())
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(child.get())) out.push_back(sprite->frameName());
    return out;
}

std::vector<std::string> textsUnder(const eng::Node* node) {
    std::vector<std::string> out;
    for (auto& child : node->children()) {
        if (auto* label = dynamic_cast<const eng::Label*>(child.get())) out.push_back(label->string());
        for (auto& text : textsUnder(child.get())) out.push_back(text);
    }
    return out;
}

void QuestionBench::SetUp() {
    GameFixture::SetUp();
    startEngineOnly();
    g_loadStringDictionary();
}

void QuestionBench::TearDown() {
    question_.reset();
    screen_.reset();
    GameFixture::TearDown();
}

void QuestionBench::prepareScreen(int grade) {
    if (!screen_ || screen_->session.grade() != grade) {
        question_.reset();
        // The first chapter that plays: in the skills it need not be chapter 1.
        int chapter = 1;
        while (chapter < g_chaptersInGrade(grade) && !g_chapterIsPlayable(grade, chapter)) ++chapter;
        screen_ = QuizScreen::create(PlayChoice{grade, chapter});
        runScene(screen_.get());
    }
    screen_->removeChildByTag(kPictureContainerTag);
    screen_->removeChildByTag(kOptionContainerTag);
}

eng::Node* QuestionBench::panel() const { return screen_->getChildByTag(kPictureContainerTag); }

std::vector<std::string> QuestionBench::panelTexts() const {
    std::vector<std::string> out;
    for (auto& child : panel()->children())
        if (auto* label = dynamic_cast<const eng::Label*>(child.get())) out.push_back(label->string());
    return out;
}

AnswerButton* QuestionBench::theRightButton(int layout) {
    AnswerButton* right = nullptr;
    int rights = 0;
    std::set<int> slots;
    for (auto& item : question_->options) {
        EXPECT_EQ(item->optionCount, layout);
        EXPECT_TRUE(item->optionIndex >= 0 && item->optionIndex < layout) << item->optionIndex;
        EXPECT_TRUE(slots.insert(item->optionIndex).second) << "two buttons in slot " << item->optionIndex;
        if (item->optionIndex == question_->rightAnswerIndex) {
            right = item.get();
            ++rights;
        }
    }
    EXPECT_EQ(rights, 1) << "exactly one right button";
    eng::Node* container = screen_->getChildByTag(kOptionContainerTag);
    EXPECT_NE(container, nullptr);
    if (container) EXPECT_EQ(container->children().size(), question_->options.size());
    return right;
}

std::string QuestionBench::rightText() {
    AnswerButton* right = theRightButton(4);
    return right ? labelOf(right) : "no right button";
}

std::vector<int> QuestionBench::optionNumbers() const {
    std::vector<int> out;
    for (auto& item : question_->options) out.push_back(std::atoi(labelOf(item.get()).c_str()));
    return out;
}

int QuestionBench::rightNumber() {
    AnswerButton* right = theRightButton(4);
    return right ? std::atoi(labelOf(right).c_str()) : -9999999;
}

void QuestionBench::expectStandardRun(int answer, int step) {
    EXPECT_EQ(rightNumber(), answer);
    std::vector<int> values = optionNumbers();
    std::sort(values.begin(), values.end());
    ASSERT_EQ(values.size(), 4u);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(values[i] - values[i - 1], step);
    EXPECT_LT(answer, values[3]);
}

}  // namespace test
