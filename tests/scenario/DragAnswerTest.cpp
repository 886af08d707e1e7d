// Answers dragged into place: in the skills section's "Compare Numbers" chapter every other
// question's sign is dragged into the gap of "a ? b". Let go over the gap it is judged as
// a tap is (the history and the clock see no difference), let go elsewhere it goes back
// and asks nothing, and a tap (a key, a switch, a screen reader) still answers it. With
// TAMU_DRAG_SHOTS set to a folder, a sign is shot while it is dragged.
#include <gtest/gtest.h>

#include <cstdlib>

#include "questions/SkillCompareQuestion.h"
#include "quiz/Chapter.h"
#include "quiz/QuizScreen.h"
#include "scene/Director.h"
#include "scene/Focus.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"

namespace {

constexpr int kCompareNumbersChapter = 19;  // "<, = and >" to 999

class DragAnswer : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launchTimed();
        g_userData.stages[kSkillsGrade - 1].openChapters = kCompareNumbersChapter;
        screen_ = QuizScreen::create(PlayChoice{kSkillsGrade, kCompareNumbersChapter});
        runScene(screen_.get());
        advance(3.15 + 0.3);
    }

    Question* current() { return screen_->chapter->currentQuestion(); }
    void answerRight() {
        tapNode(test::rightButton(screen_.get()));
        advance(test::kNextQuestionSeconds);
    }
    // Where the gap of "a ? b" is on the screen.
    eng::Vec2 gap() {
        eng::Node* board = screen_->getChildByTag(kPictureContainerTag);
        for (eng::Node* label : findAllByClass("Label", board))
            if (static_cast<eng::Label*>(label)->string().find("  ?  ") != std::string::npos) return centreOf(label);
        ADD_FAILURE() << "no gap on the board";
        return {};
    }
    void dragTo(AnswerButton* item, eng::Vec2 to) {
        eng::Vec2 from = centreOf(item);
        drag(from.x, from.y, to.x, to.y, 0.3);
    }

    eng::Ptr<QuizScreen> screen_;
};

TEST_F(DragAnswer, EveryOtherSignIsDraggedIntoTheGapAndJudgedThere) {
    EXPECT_FALSE(test::rightButton(screen_.get())->isDraggable()) << "the first question is picked";
    answerRight();
    AnswerButton* right = test::rightButton(screen_.get());
    AnswerButton* wrong = test::wrongButton(screen_.get());
    ASSERT_TRUE(right->isDraggable());
    const eng::Vec2 rest = wrong->position();

    // Let go away from the gap: back to its place, nothing asked.
    dragTo(wrong, eng::Vec2(150, 700));
    EXPECT_EQ(wrong->position(), rest);
    EXPECT_FLOAT_EQ(wrong->scale(), 1);
    EXPECT_EQ(screen_->session.mistakes(), 0);

    // The wrong sign into the gap: a mistake, as a tap on it is.
    dragTo(wrong, gap());
    EXPECT_EQ(screen_->session.mistakes(), 1);
    EXPECT_EQ(wrong->answerState, -1);
    advance(0.5);

    const eng::Vec2 into = gap();
    eng::Vec2 from = centreOf(right);
    auto& director = eng::Director::instance();
    director.touchBegan(0, from);
    director.step(1.0f / 60);
    director.touchMoved(0, eng::Vec2((from.x + into.x) / 2, (from.y + into.y) / 2));
    advance(1.0 / 60);
    EXPECT_LT(right->scale(), 1) << "small as a tile under the finger";
    if (const char* folder = std::getenv("TAMU_DRAG_SHOTS")) shot(std::string(folder) + "/sign_dragged.png");
    director.touchMoved(0, into);
    director.touchEnded(0, into);
    EXPECT_TRUE(current()->isAnsweredRight());
    auto* compare = static_cast<SkillCompareQuestion*>(current());
    EXPECT_NE(findByText(std::to_string(compare->left) + "  " + right->shownAnswer() + "  " +
                         std::to_string(compare->right)),
              nullptr)
        << "the sign stands in the gap";
}

TEST_F(DragAnswer, ADraggableSignIsStillAnsweredByATapAKeyOrTheFocusRing) {
    answerRight();
    ASSERT_TRUE(test::rightButton(screen_.get())->isDraggable());
    tapNode(test::rightButton(screen_.get()));
    EXPECT_TRUE(current()->isAnsweredRight()) << "a tap";
    advance(test::kNextQuestionSeconds);
    answerRight();  // the third, picked
    AnswerButton* right = test::rightButton(screen_.get());
    ASSERT_TRUE(right->isDraggable());
    auto& focus = eng::Director::instance().focus();
    ASSERT_TRUE(focus.setFocus(right));
    EXPECT_TRUE(focus.press());
    EXPECT_TRUE(current()->isAnsweredRight()) << "the focus ring's press";
}

}  // namespace
