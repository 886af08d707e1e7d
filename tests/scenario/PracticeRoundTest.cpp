// "Practise what you missed": the chapter list offers a round of the kinds a child missed
// once it has answered enough; the round asks those kinds, keeps its answers as practice,
// and stores no stars and opens no chapter.
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "common/ScreenCommon.h"
#include "data/AnswerHistory.h"
#include "data/UserData.h"
#include "menus/ChapterListLayer.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "quiz/PracticeRound.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"

namespace {

constexpr long kNow = 1798000000;  // December 2026: the virtual clock starts at the seed

class PracticeRound : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch(kNow);
    }
    // `count` answers of `kind`, the first `misses` of them wrong, `daysAgo` days back.
    void answers(const char* kind, int count, int misses, int daysAgo = 1) {
        for (int i = 0; i < count; ++i) {
            AnswerRecord a;
            a.profile = 1;
            a.at = eng::currentTimeSeconds() - daysAgo * 86400;
            a.grade = 1;
            a.chapter = 1;
            a.kind = kind;
            a.correct = i >= misses;
            ASSERT_TRUE(g_answerHistory().record(a));
        }
    }
    eng::Node* practiseButton() { return findByTag(ChapterListLayer::kPracticeButtonTag); }
};

TEST_F(PracticeRound, TheKindsMissedMostOfTheGradeOnceThereAreEnoughAnswers) {
    answers("AddSubQuestion", 10, 4);
    answers("MuldivQuestion", 5, 5);     // grade 2's kind: not in grade 1's round
    answers("CountQuestion", 4, 1);
    EXPECT_TRUE(g_practiceKinds(g_answerHistory(), 1, 1, kNow).empty()) << "19 answers are not enough";
    answers("SelectQuestion", 1, 0);
    EXPECT_EQ(g_practiceKinds(g_answerHistory(), 1, 1, kNow), (std::vector<std::string>{"AddSubQuestion", "CountQuestion"}));
    EXPECT_EQ(g_practiceKinds(g_answerHistory(), 1, 2, kNow), (std::vector<std::string>{"MuldivQuestion"}));
    EXPECT_TRUE(g_practiceKinds(g_answerHistory(), 2, 1, kNow).empty()) << "another child's answers do not count";
    answers("EstimateQuestion", 30, 30, 20);  // missed long ago: not lately
    EXPECT_EQ(g_practiceKinds(g_answerHistory(), 1, 1, kNow).size(), 2u);
}

TEST_F(PracticeRound, IsOfferedAndPlayedWithoutStoringStarsOrOpeningChapters) {
    runScene(ChapterListLayer::create(1));
    EXPECT_EQ(practiseButton(), nullptr) << "no history yet";

    answers("AddSubQuestion", 15, 6);
    answers("CountQuestion", 5, 2);
    runScene(ChapterListLayer::create(1));
    ASSERT_NE(practiseButton(), nullptr);
    tapNode(practiseButton());
    advance(3.0 / 60);
    QuizScreen* screen = g_quizScreen;
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->session.practice());
    EXPECT_NE(findByText("Practice"), nullptr);
    advance(3.15 + 0.3);
    ASSERT_EQ(screen->chapter->questions.size(), 10u);
    for (int i = 0; i < kQuestionsPerChapter; ++i)
        EXPECT_EQ(screen->chapter->questions[i]->kind, i % 2 ? "CountQuestion" : "AddSubQuestion");

    const int before = g_answerHistory().answerCount(1);
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        AnswerButton* right = test::rightButton(screen);
        ASSERT_NE(right, nullptr) << i;
        tap(right->position().x, right->position().y);
        advance(test::kNextQuestionSeconds);
    }
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(g_answerHistory().answerCount(1), before + 10) << "the round's answers are kept";
    EXPECT_EQ(g_userData.stages[0].openChapters, 1) << "no chapter opens";
    EXPECT_EQ(g_userData.stages[0].starNum, 0) << "no stars are stored";
    for (const ChapterProgress& c : g_userData.stages[0].chapters) EXPECT_EQ(c.starNum, 0);
    EXPECT_EQ(dataDir().read("settings.txt").find("1_1_StarNum"), std::string::npos);

    screen->playNext();  // "Next" leads back to the list
    advance(1.0);
    EXPECT_NE(findByClass("ListLayer"), nullptr);
}

}  // namespace
