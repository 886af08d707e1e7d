// A child's first minutes on a new install: the first child plays calm, the countdown says
// what it shows, a mistake leaves nothing red behind and the child plays on, a right answer
// stays in sight, and the result shows one reward. And the timed game's clock stands still
// while a right answer is shown.
#include <gtest/gtest.h>

#include "common/ScreenCommon.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "scene/Director.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "questions/QuestionPanel.h"
#include "support/QuizTestSupport.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class FirstMinutes : public test::GameFixture {
protected:
    // Title, Start, grade 1, chapter 1, as a child taps them; stops as the intro begins.
    QuizScreen* openChapterOneFromTheTitle() {
        advance(1.0);
        tap(360, 630);  // Start
        advance(0.7);
        tap(530, 950);  // grade 1
        advance(0.7);
        tap(200, 1070);  // the top row: chapter 1
        advance(3 * kFrame);
        return g_quizScreen;
    }

    void tapButton(AnswerButton* item) {
        ASSERT_NE(item, nullptr);
        tap(item->position().x, item->position().y);
    }

    std::string lastSpeech() const {
        for (auto it = audio().rbegin(); it != audio().rend(); ++it)
            if (it->op == "speech") return it->text;
        return {};
    }
};

TEST_F(FirstMinutes, ANewChildPlaysTheFirstChapterCalmlyThroughThreeWrongTaps) {
    launch();  // no settings file: a new install
    EXPECT_TRUE(g_calmMode()) << "the first child starts in calm mode";
    QuizScreen* screen = openChapterOneFromTheTitle();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->session.calm());

    // The title alone, then the countdown: each picture is said as the number it shows
    // ("1-a.png" is drawn as a 3, see tools/art/quiz_frame.py).
    eng::Node* title = screen->getChildByTag(kChapterTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_NE(findByText("Count the Fruit", title), nullptr);
    EXPECT_EQ(title->dumpText().find('<'), std::string::npos);
    const struct {
        const char* frame;
        const char* said;
    } countdown[] = {{"1-a.png", "3"}, {"2-a.png", "2"}, {"3-a.png", "1"}};
    advance(0.15 + 2 * kFrame);
    for (const auto& step : countdown) {
        eng::Node* number = screen->getChildByTag(kCountdownTag);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(findByFrame(step.frame, screen), number);
        advance(0.5);  // the number is said after the tick
        EXPECT_EQ(lastSpeech(), step.said) << step.frame;
        advance(0.5);
    }
    advance(0.5);
    ASSERT_NE(screen->chapter, nullptr);
    EXPECT_EQ(screen->getChildByTag(kTimeLabelTag), nullptr) << "no clock";
    EXPECT_FALSE(findByTag(kBarClockTag)->isVisible()) << "no clock icon either";

    // Three wrong taps on the first question: each wrong button shakes, comes back to its
    // place and stays dimmed with its own picture; nothing marks the mistakes and the
    // chapter goes on.
    std::vector<AnswerButton*> wrong;
    for (AnswerButton* b : test::currentButtons(screen))
        if (b != test::rightButton(screen)) wrong.push_back(b);
    ASSERT_EQ(wrong.size(), 3u);
    std::vector<eng::Vec2> places;
    for (AnswerButton* b : wrong) places.push_back(b->position());
    for (size_t i = 0; i < wrong.size(); ++i) {
        tapButton(wrong[i]);
        advance(0.05);  // the end of its first swing
        EXPECT_NE(wrong[i]->position().x, places[i].x) << "it shakes";
        advance(0.55);
    }
    // A second tap while it shakes starts the shake again from its place.
    tapButton(wrong[0]);
    advance(0.05);
    tapButton(wrong[0]);
    advance(0.6);
    for (size_t i = 0; i < wrong.size(); ++i) {
        EXPECT_EQ(wrong[i]->position(), places[i]) << "back in its place";
        EXPECT_EQ(wrong[i]->frameName(), "optbg.png") << "no cross stays";
        EXPECT_LT(wrong[i]->opacity(), 255);
    }
    for (int tag : {kFirstMistakeMarkTag, kFirstMistakeMarkTag + 1, kFirstMistakeMarkTag + 2})
        EXPECT_EQ(screen->getChildByTag(tag), nullptr) << "no mark on the bar";
    EXPECT_EQ(screen->getChildByTag(kDialogTag), nullptr) << "no game over";
    EXPECT_EQ(screen->session.mistakes(), 5);

    // The right answer stays in sight, green, for a moment before the board slides away.
    AnswerButton* right = test::rightButton(screen);
    tapButton(right);
    advance(kRightAnswerHoldSeconds - 0.1);
    EXPECT_EQ(right->frameName(), "optbg_t.png");
    ASSERT_NE(screen->getChildByTag(kPictureContainerTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(kPictureContainerTag)->position(), eng::Vec2(kPanelX, kPanelY));
    advance(test::kNextQuestionSeconds - (kRightAnswerHoldSeconds - 0.1));
    EXPECT_EQ(screen->chapter->currentIndex, 1);

    for (int i = 1; i < kQuestionsPerChapter; ++i) {
        tapButton(test::rightButton(screen));
        advance(test::kNextQuestionSeconds);
    }

    // One reward: the stars of the first-try answers and that count, no grade total.
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr);
    advance(1.6);
    EXPECT_FALSE(dialog->para.isGameOver);
    EXPECT_EQ(dialog->para.firstTryRight, 9);
    EXPECT_EQ(dialog->starCount, 3);
    EXPECT_NE(findByText("9/10", dialog), nullptr);
    EXPECT_NE(findByFrame("finish_board_calm.png", dialog), nullptr);
    for (const char* frame : {"txt_allstar.png", "txt_sudu.png", "txt_lishi.png", "txt_cuo.png", "false3s.png"})
        EXPECT_EQ(findByFrame(frame, dialog), nullptr) << frame << " is not part of a calm result";
    EXPECT_EQ(findByText("0/81", dialog), nullptr);

    // Kept on disk: the child is calm, the chapter's calm stars, chapter 2 open.
    auto stored = eng::Settings::parse(dataDir().read("settings.txt"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("Calm_Mode").number, 1);
    EXPECT_EQ(stored->at("1_1_CalmStarNum").number, 3);
    EXPECT_EQ(stored->at("1_EnableQuestionNum").number, 2);
}

TEST_F(FirstMinutes, ProgressFromBeforeTheChoiceKeepsTheTimedGame) {
    dataDir().write("settings.txt", "tamu-settings 1\nb Torvi_Data_Existed 1\ni 1_1_StarNum 2\nend 2\n");
    launch();
    EXPECT_FALSE(g_calmMode()) << "a stored child without the calm key plays timed";
    auto added = g_addProfile("Mia", 2);
    ASSERT_TRUE(added);
    EXPECT_TRUE(g_profileSwitches(*added).calm) << "a new child starts calm";
    EXPECT_FALSE(g_profileSwitches(1).calm);
}

// The moment a right answer is shown costs no time: the clock's next second comes that much
// later, and the seconds already begun are kept.
TEST_F(FirstMinutes, TheTimedClockStandsStillWhileARightAnswerIsShown) {
    launchTimed();
    QuizScreen* screen = openChapterOneFromTheTitle();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->session.calm());
    advance(3.15 + 0.3);  // play began 0.3 s ago, the clock showing 119
    ASSERT_EQ(screen->session.timeLeft(), 119);
    tapButton(test::rightButton(screen));
    // Without the hold the clock would show 118 0.7 s from now; with it, 1.3 s from now.
    advance(1.2);
    EXPECT_EQ(screen->session.timeLeft(), 119);
    advance(0.2);
    EXPECT_EQ(screen->session.timeLeft(), 118);
    advance(1.0);
    EXPECT_EQ(screen->session.timeLeft(), 117) << "then a second a second again";
}

}  // namespace
