// Calm mode played through a chapter, and the answer history a chapter leaves behind (also
// while another program holds it).
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "common/ScreenCommon.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "data/ResultRules.h"
#include "data/UserData.h"
#include "menus/ChapterListLayer.h"
#include "parents/ParentReport.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/HistoryConditions.h"
#include "support/QuizTestSupport.h"

namespace {

class CalmAndHistory : public test::GameFixture {
protected:
    // Launches with chapter 1 of grade 1 already played in timed mode for 812, and the
    // first child's calm switch as given.
    void launchWith(bool calm) {
        dataDir().write("settings.txt", std::string("tamu-settings 1\nb Torvi_Data_Existed 1\ni 1_1_BestScore 812\n"
                                                    "i 1_1_StarNum 3\ni 1_StarNum 3\nb Calm_Mode ") +
                                            (calm ? "1" : "0") + "\nend 5\n");
        launch();
    }

    QuizScreen* startChapterOne() {
        runScene(ChapterListLayer::create(1));
        tap(200, 1070);
        advance(3.0 / 60);
        QuizScreen* screen = g_quizScreen;
        if (screen) advance(3.15 + 0.3);
        return screen;
    }

    void tapItem(AnswerButton* item) {
        ASSERT_NE(item, nullptr);
        tap(item->position().x, item->position().y);
    }

    test::StandInQuestions standIns{{{1, 1}}};
};

}  // namespace

TEST_F(CalmAndHistory, ACalmChapterWithThreeMistakesEndsInItsOwnStars) {
    launchWith(true);
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->session.calm());
    EXPECT_EQ(screen->getChildByTag(kTimeLabelTag), nullptr) << "no clock in calm mode";

    // Three mistakes on the first question, a fourth on the second: no game over, no time lost.
    for (int i = 0; i < 3; ++i) tapItem(test::wrongButton(screen));
    EXPECT_EQ(screen->getChildByTag(kDialogTag), nullptr) << "three mistakes do not end a calm chapter";
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        if (i == 1) tapItem(test::wrongButton(screen));
        tapItem(test::rightButton(screen));
        advance(test::kNextQuestionSeconds);
    }
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->para.isGameOver);
    EXPECT_EQ(dialog->para.mistakeCount, 4);
    EXPECT_EQ(dialog->para.firstTryRight, 8);
    EXPECT_EQ(dialog->starCount, 2) << "8 of 10 at the first try";
    EXPECT_NE(findByText("8/10", dialog), nullptr);

    const ChapterProgress& saved = g_userData.stages[0].chapters[0];
    EXPECT_EQ(saved.calmStars, 2);
    EXPECT_EQ(saved.bestScore, 812) << "the timed best score is untouched";
    EXPECT_EQ(saved.starNum, 3);
    auto stored = eng::Settings::parse(dataDir().read("settings.txt"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("1_1_CalmStarNum").number, 2);
    EXPECT_EQ(stored->at("1_1_BestScore").number, 812);
    EXPECT_EQ(stored->at("1_StarNum").number, 3);

    AnswerHistory& history = g_answerHistory();
    EXPECT_FALSE(history.inMemory());
    EXPECT_EQ(history.answerCount(1), 14);
    auto kinds = history.summaryByKind(1, 0);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].kind, "CountQuestion");
    EXPECT_EQ(kinds[0].correct, 10);
    std::string csv = history.exportCsv(1);
    EXPECT_NE(csv.find(",calm,1,1,CountQuestion,"), std::string::npos);
}

TEST_F(CalmAndHistory, ATimedChapterLeavesTenRightRowsInTheHistory) {
    launchWith(false);
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->session.calm());
    tapItem(test::wrongButton(screen));
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        tapItem(test::rightButton(screen));
        advance(test::kNextQuestionSeconds);
    }
    ASSERT_NE(screen->getChildByTag(kDialogTag), nullptr);
    AnswerHistory& history = g_answerHistory();
    EXPECT_EQ(history.answerCount(1), 11);
    std::vector<KindSummary> kinds = history.summaryByKind(1, 0);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].answers, 11);
    EXPECT_EQ(kinds[0].correct, 10);
    std::string csv = history.exportCsv(1);
    // The first question: one wrong tap at the first try, then the right one, not first.
    size_t firstRow = csv.find('\n') + 1;
    std::string row1 = csv.substr(firstRow, csv.find('\n', firstRow) - firstRow);
    EXPECT_NE(row1.find(",quiz,1,1,CountQuestion,"), std::string::npos) << row1;
    EXPECT_NE(row1.find(",0,1,"), std::string::npos) << "wrong, at the first try: " << row1;
    EXPECT_EQ(history.mostMissed(1, 0, 3).size(), 1u);
}

TEST_F(CalmAndHistory, AChapterPlayedWhileAnotherProgramHoldsTheHistoryLosesNoAnswer) {
    launchWith(false);
    QuizScreen* screen = startChapterOne();
    ASSERT_NE(screen, nullptr);
    const std::string path = dataDir().file("history.db");
    {
        test::HeldLock otherProgram(path);
        ASSERT_TRUE(otherProgram.held());
        tapItem(test::wrongButton(screen));
        for (int i = 0; i < kQuestionsPerChapter; ++i) {
            tapItem(test::rightButton(screen));
            advance(test::kNextQuestionSeconds);
        }
        ASSERT_NE(screen->getChildByTag(kDialogTag), nullptr) << "the chapter ends as always";
        ParentReport report = g_makeParentReport(g_answerHistory(), g_progressOf(1), 1, eng::currentTimeSeconds(), 0);
        EXPECT_EQ(report.answers, 11) << "the parents' report shows the answers waiting in memory";
        EXPECT_EQ(test::answersInFile(path, 1), 0);
    }
    g_answerHistory().flush();  // as the next chapter's end or the game going to the background does
    EXPECT_EQ(test::answersInFile(path, 1), 11);
}
