// The chapter list of a grade: which rows are open, what they show, and where a tap leads.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "menus/ChapterListLayer.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "quiz/QuizLoadingScene.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/QuizTestSupport.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class ChapterList : public test::GameFixture {
protected:
    ChapterListLayer* showList(int grade) {
        launch();
        auto list = ChapterListLayer::create(grade);
        runScene(list);
        return list.get();
    }
    // Row r (from 0) is on screen while the list is at its top.
    eng::Vec2 rowCentre(int r) const { return {200.f, 70.f + 1066.f - 123.f * r - 61.f}; }
};

TEST_F(ChapterList, OnFirstLaunchOnlyChapterOneIsOpen) {
    ChapterListLayer* list = showList(1);
    eng::TableViewCell* first = list->tableView()->cellAtIndex(0);
    eng::TableViewCell* second = list->tableView()->cellAtIndex(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getChildByTag(12)->dumpFrame(), "item_bg1.png");
    EXPECT_EQ(second->getChildByTag(12)->dumpFrame(), "item_bg_dis.png");
    EXPECT_NE(findByText("Best score: 0", first), nullptr);
    EXPECT_FALSE(findByText("Best score: 0", second)->isVisible()) << "a closed row hides its best score";
    eng::Node* number = findByText("2. ", second);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->color(), eng::colors::black);
    EXPECT_NE(findByFrame("star0.png", first), nullptr);
}

TEST_F(ChapterList, ScrollingStopsAtBothEnds) {
    ChapterListLayer* list = showList(2);
    eng::TableView* table = list->tableView();
    const float top = 1066.f - 27 * 123.f;
    EXPECT_FLOAT_EQ(table->contentOffset().y, top);
    table->setContentOffset({0, top - 500});
    EXPECT_FLOAT_EQ(table->contentOffset().y, top) << "cannot be dragged past the first row";
    table->setContentOffset({0, 300});
    EXPECT_FLOAT_EQ(table->contentOffset().y, 0) << "nor past the last";
    // Rows are rebuilt from reused cells as they come into view.
    EXPECT_NE(table->cellAtIndex(26), nullptr);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_LE(table->visibleCells().size(), 11u);
}

TEST_F(ChapterList, AClosedChapterDoesNotReact) {
    showList(1);
    clearAudio();
    tap(rowCentre(2).x, rowCentre(2).y);
    advance(3 * kFrame);
    EXPECT_NE(findByClass("ListLayer"), nullptr);
    EXPECT_EQ(countAudio("effect"), 0) << "ignored without sound";
}

TEST_F(ChapterList, AChapterWhoseQuestionsAreNotThereYetStaysOnTheList) {
    // A chapter of a class the game does not have: the list logs it and stays.
    g_setDefaultUserData();
    launch();
    const std::string name = g_curriculumRows(2, 26).front().className;
    QuestionFactory saved = findQuestionFactory(name);
    unregisterQuestionClass(name);
    g_userData.stages[1].openChapters = 27;
    runScene(ChapterListLayer::create(2));
    eng::TableView* table = static_cast<ChapterListLayer*>(findByClass("ListLayer"))->tableView();
    table->setContentOffset({0, 0});  // the last rows
    test::LogCapture log;
    tap(200, 70 + 123 + 61);  // row 25: chapter 26
    advance(3 * kFrame);
    EXPECT_NE(findByClass("ListLayer"), nullptr);
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"not there yet", name.c_str()}));
    if (saved) registerQuestionClass(name, saved);
}

TEST_F(ChapterList, AnOpenChapterLeadsThroughTheLogoToItsPlayScreen) {
    test::StandInQuestions standIns({{2, 1}});
    showList(2);
    tap(rowCentre(0).x, rowCentre(0).y);
    advance(kFrame);
    auto* loading = dynamic_cast<QuizLoadingScene*>(scene());
    ASSERT_NE(loading, nullptr) << "the logo scene comes at once, without a fade";
    EXPECT_EQ(loading->targetPara().grade, 2);
    EXPECT_EQ(loading->targetPara().chapterOrLevel, 1);
    EXPECT_NE(findByFrame("myLogo.png"), nullptr);
    advance(2 * kFrame);
    ASSERT_NE(g_quizScreen, nullptr);
    EXPECT_EQ(g_quizScreen->session.grade(), 2);
    EXPECT_EQ(g_quizScreen->session.chapter(), 1);
    EXPECT_EQ(g_quizScreen->session.timeLeft(), 180);
}

TEST_F(ChapterList, TheBackKeyReturnsToTheGradeSelection) {
    showList(1);
    back();
    advance(0.7);
    EXPECT_NE(findByClass("SelectPassLayer"), nullptr);
}

}  // namespace
