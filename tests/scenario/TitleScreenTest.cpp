// The title screen and the way from it to grade selection and back, played headless.
#include <gtest/gtest.h>

#include "common/StringDictionary.h"
#include "common/GameHelpers.h"
#include "data/UserData.h"
#include "host/HostBridge.h"
#include "menus/GradeSelectLayer.h"
#include "menus/StartLayer.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/ParentalGateSteps.h"

using namespace eng;

namespace {

class TitleScreen : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g_soundOn = true;
        g_musicPlaying.clear();
    }
    void TearDown() override {
        g_soundOn = true;
        GameFixture::TearDown();
    }
    Node* title() const { return findByClass("StartLayer"); }
};

}  // namespace

TEST_F(TitleScreen, AfterOneSecondTheBallHasDroppedAndTheButtonsAreUp) {
    launch();
    advance(0.5);
    Node* ball = findByTag(129);
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->position().y, 1050);
    advance(0.5);
    ASSERT_NE(title(), nullptr);
    EXPECT_GT(ball->position().y, 1050);  // already bobbing up
    EXPECT_LT(ball->position().y, 1085);
    EXPECT_EQ(findByFrame("xxl.png")->position(), Vec2(360, 810));
    EXPECT_EQ(findByFrame("music_on_btn1.png")->position(), Vec2(300, 195));
    EXPECT_EQ(findByFrame("mark_btn1.png")->position(), Vec2(420, 195));
    EXPECT_TRUE(shot("title.png"));
    // Landing starts the menu music once.
    EXPECT_EQ(countAudio("music", "bg.mp3"), 1);
}

TEST_F(TitleScreen, TheBallBobsAfterItLands) {
    launch();
    advance(0.5 + 1.5);  // landed, then 1.5 s up
    Node* ball = findByTag(129);
    EXPECT_NEAR(ball->position().y, 1085, 0.5);
    advance(1.5);
    EXPECT_NEAR(ball->position().y, 1050, 0.5);
    advance(1.5 + 0.75);  // the pause, then half way up again
    EXPECT_NEAR(ball->position().y, 1050 + 17.5, 0.5);
}

TEST_F(TitleScreen, StartFadesToGradeSelectionAndTheBackKeyReturns) {
    launch();
    advance(1.0);
    clearAudio();
    tap(360, 630);
    EXPECT_EQ(countAudio("effect", "btn_click.mp3"), 1);
    advance(0.6);
    ASSERT_NE(findByClass("SelectPassLayer"), nullptr);
    EXPECT_EQ(title(), nullptr);
    // First launch: 1/200 for the crossword, 1/27 for each grade and the skills.
    EXPECT_NE(findByText("1/200"), nullptr);
    EXPECT_NE(findByText("1/" + std::to_string(g_chaptersInGrade(kSkillsGrade))), nullptr);
    int progressLabels = 0;  // the buttons' words are labels too
    for (eng::Node* label : findAllByClass("Label"))
        if (label->dumpText().find('/') != std::string::npos) ++progressLabels;
    EXPECT_EQ(progressLabels, 4);
    EXPECT_TRUE(shot("grades.png"));

    back();
    advance(0.6);
    EXPECT_NE(title(), nullptr);
    EXPECT_EQ(findByClass("SelectPassLayer"), nullptr);
}

// The words on the pictures come from the string dictionary, so a translation reaches them.
TEST_F(TitleScreen, ButtonWordsComeFromTheStringDictionary) {
    launch();
    g_stringDictionary["word_start"] = "Los";
    g_stringDictionary["word_grade1"] = "Klasse 1";
    runScene(StartLayer::create());
    advance(1.0);
    EXPECT_NE(findByText("Los"), nullptr);
    EXPECT_EQ(findByText("Start"), nullptr);
    tap(360, 630);
    advance(0.6);
    EXPECT_NE(findByText("Klasse 1"), nullptr);
}

TEST_F(TitleScreen, GradeSelectionBackButtonReturnsToTitle) {
    launch();
    advance(1.0);
    tap(360, 630);
    advance(0.6);
    tap(60, 1200);
    advance(0.6);
    EXPECT_NE(title(), nullptr);
}

TEST_F(TitleScreen, AgreementDialogSwallowsATapMeantForStart) {
    launch();
    advance(1.0);
    tap(80, 195);
    Node* dialog = findByTag(123456);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->zOrder(), 666);
    EXPECT_TRUE(shot("agreement.png"));
    tap(360, 630);  // where the start button is, under the dialog
    advance(0.6);
    EXPECT_NE(title(), nullptr);
    EXPECT_EQ(findByClass("SelectPassLayer"), nullptr);
    // The agreement text is there, and the close button closes it.
    EXPECT_NE(findByClass("wScrollLabel"), nullptr);
    tap(630, 170);
    EXPECT_EQ(findByTag(123456), nullptr);
    tap(360, 630);
    advance(0.6);
    EXPECT_NE(findByClass("SelectPassLayer"), nullptr);
}

TEST_F(TitleScreen, AgreementTextCanBeDraggedToItsEnd) {
    launch();
    advance(1.0);
    tap(80, 195);
    auto* label = findByClass("wScrollLabel");
    ASSERT_NE(label, nullptr);
    Node* text = findByClass("Label", label);
    ASSERT_NE(text, nullptr);
    float before = text->convertToWorldSpace({0, 0}).y;
    drag(360, 600, 360, 1100, 0.5);
    EXPECT_GT(text->convertToWorldSpace({0, 0}).y, before);
    EXPECT_NE(findByTag(123456), nullptr);  // a drag does not close it
}

TEST_F(TitleScreen, SoundSwitchFlipsAndTwoTapsRestoreIt) {
    launch();
    advance(1.0);
    auto* layer = static_cast<StartLayer*>(title());
    tap(300, 195);
    EXPECT_FALSE(g_soundOn);
    EXPECT_EQ(layer->musicButton()->normalImage()->frameName(), "music_off_btn1.png");
    EXPECT_EQ(layer->musicButton()->selectedImage()->frameName(), "music_off_btn1.png");
    tap(300, 195);
    EXPECT_TRUE(g_soundOn);
    EXPECT_EQ(layer->musicButton()->normalImage()->frameName(), "music_on_btn1.png");
}

TEST_F(TitleScreen, WithSoundOffTheLandingMusicStaysSilent) {
    // The child turned its sound off last time: the switch is kept with its profile.
    dataDir().write("settings.txt", "tamu-settings 1\nb Sound_On 0\nend 1\n");
    launch();
    EXPECT_EQ(findByFrame("music_off_btn1.png") != nullptr, true);
    advance(1.0);
    EXPECT_EQ(countAudio("music"), 0);
    EXPECT_EQ(g_musicPlaying, "bg.mp3");
}

TEST_F(TitleScreen, RatingButtonAsksAGrownUpFirstAndEarnsNothingWithoutAHost) {
    launch();
    advance(1.0);
    std::vector<int> sent;
    auto previous = g_setHostMessageObserver([&](int code) { sent.push_back(code); });
    tap(420, 195);
    EXPECT_TRUE(sent.empty()) << "nothing leaves the game before the gate is passed";
    ASSERT_TRUE(test::passParentalGate());
    g_setHostMessageObserver(previous);
    EXPECT_EQ(sent, std::vector<int>{kHostMessageRateApp});
    // No host took the message on the desktop: no market page opened, no points earned.
    EXPECT_EQ(g_userData.crosswordPoints, 50);
    EXPECT_EQ(dataDir().read("settings.txt").find("kora_Score"), std::string::npos);
}

TEST_F(TitleScreen, QuitEndsTheProgram) {
    launch();
    advance(1.0);
    tap(360, 510);
    EXPECT_TRUE(Director::instance().isEnded());
}

TEST_F(TitleScreen, BackgroundStopsTimeAndForegroundGoesOn) {
    launch();
    advance(0.2);
    Director::instance().stopAnimation();
    advance(5);
    Director::instance().startAnimation();
    EXPECT_GT(findByTag(129)->position().y, 1050);  // still dropping
}

TEST_F(TitleScreen, TwoFreshLaunchesShowTheSameDefaults) {
    launch(1);
    EXPECT_EQ(g_userData.stages[0].openChapters, 1);
    EXPECT_EQ(g_userData.openCrosswordLevel, 1);
    EXPECT_EQ(g_userData.crosswordPoints, 50);
    EXPECT_FALSE(g_userData.ratingAccepted);
    EXPECT_FALSE(g_userData.stages[1].chapters[26].title.empty());
}
