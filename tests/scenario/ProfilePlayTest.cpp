// Two children on one device: the picker after the title, and a chapter played by each
// whose results stay with that child.
#include <gtest/gtest.h>

#include "common/ScreenCommon.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "menus/ChapterListLayer.h"
#include "menus/ProfilePickerLayer.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class ProfilePlay : public test::GameFixture {
protected:
    void launchWithTwoChildren() {
        dataDir().write("settings.txt",
                        "tamu-settings 1\nb Torvi_Data_Existed 1\ni 1_1_BestScore 350\ni 1_1_StarNum 1\n"
                        "i 1_EnableQuestionNum 2\ni 1_StarNum 1\nb profile_2_exists 1\ns profile_2_name =Mia\n"
                        "i profile_2_avatar 5\nend 8\n");
        launch();
        advance(1.0);
    }

    // From the title through the picker to the grade selection as the child at `place`.
    void startAs(size_t place) {
        tap(360, 630);  // Start
        advance(0.6);
        ASSERT_NE(findByClass("ProfilePickerLayer"), nullptr) << "two children: the picker comes first";
        eng::Node* avatar = findByTag(ProfilePickerLayer::kFirstAvatarTag + static_cast<int>(place));
        ASSERT_NE(avatar, nullptr);
        tap(avatar->position().x, avatar->position().y);
        advance(0.6);
        ASSERT_NE(findByClass("SelectPassLayer"), nullptr);
    }

    // Plays chapter 1 of grade 1 from its list to the result, every answer right.
    int playChapterOne() {
        runScene(ChapterListLayer::create(1));
        tap(200, 1070);
        advance(3 * kFrame);
        QuizScreen* screen = g_quizScreen;
        if (!screen) return -1;
        advance(3.15 + 0.3);
        for (int i = 0; i < kQuestionsPerChapter; ++i) {
            AnswerButton* right = test::rightButton(screen);
            if (!right) return -1;
            tap(right->position().x, right->position().y);
            advance(test::kNextQuestionSeconds);
        }
        auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
        return dialog ? dialog->score : -1;
    }

    test::StandInQuestions standIns{{{1, 1}}};
};

}  // namespace

TEST_F(ProfilePlay, OneChildStartsAsBeforeWithoutAPicker) {
    launch();
    advance(1.0);
    tap(360, 630);
    advance(0.6);
    EXPECT_EQ(findByClass("ProfilePickerLayer"), nullptr);
    EXPECT_NE(findByClass("SelectPassLayer"), nullptr);
}

TEST_F(ProfilePlay, TwoChildrenPlayAChapterEachAndNeverMix) {
    launchWithTwoChildren();
    startAs(1);
    EXPECT_EQ(g_currentProfile().name, "Mia");
    EXPECT_EQ(g_userData.stages[0].chapters[0].bestScore, 0) << "Mia starts afresh";
    int miasScore = playChapterOne();
    ASSERT_GT(miasScore, 350);

    // Back to the title (a new launch), and the first child plays.
    launch();
    advance(1.0);
    startAs(0);
    EXPECT_EQ(g_currentProfile().id, 1);
    EXPECT_EQ(g_userData.stages[0].chapters[0].bestScore, 350) << "Mia's result is not the first child's";
    EXPECT_EQ(g_userData.stages[0].openChapters, 2);
    int firstScore = playChapterOne();
    ASSERT_GT(firstScore, 0);

    auto stored = eng::Settings::parse(dataDir().read("settings.txt"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("1_1_BestScore").number, std::max(350, firstScore));
    EXPECT_EQ(stored->at("p2.1_1_BestScore").number, miasScore);
    EXPECT_EQ(stored->at("p2.1_EnableQuestionNum").number, 2);
    EXPECT_EQ(stored->at("1_EnableQuestionNum").number, 2);
}
