// Every chapter whose questions are sums, patterns or skills, played from its start to the
// result dialog by tapping the right button of each question, as a child who knows every answer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/ScreenCommon.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"

namespace {

constexpr double kIntroSeconds = 3.15;  // the countdown's last step starts play

// Grade 1 chapters 2 ... 27 of sums and patterns (with the reviews of them) and grade 2's
// ratio sequences, largest products, product-quotient equations and rule sequences.
const std::vector<std::pair<int, int>> kChapters = {
    {1, 2},  {1, 5},  {1, 6},  {1, 7},  {1, 8},  {1, 10}, {1, 12}, {1, 13}, {1, 14}, {1, 16}, {1, 17},
    {1, 18}, {1, 21}, {1, 22}, {1, 23}, {1, 24}, {1, 25}, {1, 27}, {2, 8},  {2, 13}, {2, 19}, {2, 26},
    // grade 2's products and quotients, remainders, multiples and mixed lines
    {2, 2},  {2, 3},  {2, 5},  {2, 10}, {2, 14}, {2, 15}, {2, 20}, {2, 25},
    // clocks, weekdays, shop prices, sweets' prices and animal years
    {1, 26}, {2, 11}, {2, 17}, {2, 21}, {2, 22},
    // perimeters, areas, balances, lines and views, and the grade 2 reviews of 6 ... 24
    {2, 4},  {2, 6},  {2, 7},  {2, 9},  {2, 12}, {2, 16}, {2, 18}, {2, 23}, {2, 24},
    // skills: making ten, odd and even, shapes, graphs, arrays, equal parts and bar graphs
    {3, 3},  {3, 4},  {3, 7},  {3, 10}, {3, 15}, {3, 19}, {3, 21}, {3, 26},
};

class SumPatternChapter : public test::GameFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SumPatternChapter, PlaysToTheResultWhenEveryAnswerIsRight) {
    auto [grade, chapterNumber] = GetParam();
    ASSERT_TRUE(g_chapterIsPlayable(grade, chapterNumber)) << "the chapter list lets this chapter be played";
    launch();
    auto screen = QuizScreen::create(PlayChoice{grade, chapterNumber});
    runScene(screen.get());
    advance(kIntroSeconds + 0.3);
    ASSERT_NE(screen->chapter, nullptr);
    ASSERT_EQ(screen->chapter->questions.size(), static_cast<size_t>(kQuestionsPerChapter));
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        ASSERT_EQ(screen->chapter->currentIndex, i);
        // A right button, or the number pad for the questions written on it.
        std::vector<eng::Node*> taps = test::rightAnswerTaps(screen.get());
        ASSERT_FALSE(taps.empty()) << "question " << i + 1 << " can be answered";
        for (eng::Node* node : taps) tapNode(node);
        advance(test::kNextQuestionSeconds);
    }
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr) << "the tenth right answer opens the result dialog";
    EXPECT_FALSE(dialog->para.isGameOver);
    EXPECT_EQ(dialog->para.mistakeCount, 0);
    EXPECT_EQ(screen->session.mistakes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Chapters, SumPatternChapter, ::testing::ValuesIn(kChapters),
                         [](const auto& info) {
                             return "Grade" + std::to_string(info.param.first) + "Chapter" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
