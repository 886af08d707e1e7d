// The skills section played as a child who knows every answer: each of its chapters whose
// classes are in the game runs from the countdown to the result dialog, and the result is
// kept under grade 3 with the same keys as the two grades.
#include <gtest/gtest.h>

#include <string>

#include "common/ScreenCommon.h"
#include "data/UserData.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"

namespace {

constexpr double kIntroSeconds = 3.15;

class SkillsChapter : public test::GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SkillsChapter, PlaysToItsResultAndIsKeptUnderGradeThree) {
    const int chapterNumber = GetParam();
    if (!g_chapterIsPlayable(kSkillsGrade, chapterNumber)) GTEST_SKIP() << "its question classes are not in the game yet";
    launchTimed();
    g_userData.stages[kSkillsGrade - 1].openChapters = chapterNumber;
    auto screen = QuizScreen::create(PlayChoice{kSkillsGrade, chapterNumber});
    runScene(screen.get());
    advance(kIntroSeconds + 0.3);
    ASSERT_NE(screen->chapter, nullptr);
    ASSERT_EQ(screen->chapter->questions.size(), static_cast<size_t>(kQuestionsPerChapter));
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        // Picked, or written on the pad.
        std::vector<eng::Node*> taps = test::rightAnswerTaps(screen.get());
        ASSERT_FALSE(taps.empty()) << "question " << i + 1;
        for (eng::Node* node : taps) tapNode(node);
        advance(test::kNextQuestionSeconds);
    }
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr) << "the tenth right answer opens the result dialog";
    EXPECT_EQ(dialog->para.mistakeCount, 0);
    const std::string key = "3_" + std::to_string(chapterNumber) + "_StarNum";
    EXPECT_GT(eng::Settings::instance().getInt(key, 0), 0) << key;
    if (chapterNumber < g_chaptersInGrade(kSkillsGrade))
        EXPECT_EQ(g_userData.stages[kSkillsGrade - 1].openChapters, chapterNumber + 1) << "the next one opens";
}

// Every chapter of the section has all its question classes in the game.
TEST(SkillsChapters, EveryChapterIsPlayable) {
    for (int chapter = 1; chapter <= g_chaptersInGrade(kSkillsGrade); ++chapter)
        EXPECT_TRUE(g_chapterIsPlayable(kSkillsGrade, chapter)) << chapter;
}

INSTANTIATE_TEST_SUITE_P(Chapters, SkillsChapter, ::testing::Range(1, g_chaptersInGrade(kSkillsGrade) + 1),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param); });

}  // namespace
