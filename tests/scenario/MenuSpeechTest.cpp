// Menus that speak for a child who cannot read yet: each screen says what it is when it
// appears, a button or chapter row pressed and held says its name instead of acting (a tap
// still acts),
// a locked chapter says which one to finish first, the crossword explains itself once to
// each child, and a parent's slower voice leaves longer silences.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "crossword/LevelView.h"
#include "crossword/CrosswordScreen.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "menus/ChapterListLayer.h"
#include "menus/ProfilePickerLayer.h"
#include "menus/GradeSelectLayer.h"
#include "menus/StartLayer.h"
#include "speech/Speaker.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/SpokenWords.h"

namespace {

class MenuSpeech : public test::GameFixture {
protected:
    // What each speech request since the audio was cleared said, in order.
    std::vector<std::string> said() const {
        std::vector<std::string> texts;
        for (const eng::AudioRequest& r : audio())
            if (r.op == "speech") texts.push_back(r.text);
        return texts;
    }
    // What a press held at (x, y) for 0.7 s said, once let go; the screen stays.
    std::vector<std::string> heldAt(float x, float y) {
        clearAudio();
        touchDown(x, y);
        advance(0.7);
        touchUp(x, y);
        advance(0.5);
        return said();
    }
    bool saidOnce(const std::string& text) const {
        int times = 0;
        for (const std::string& t : said()) times += t == text;
        return times == 1;
    }
};

TEST_F(MenuSpeech, EachMenuSaysWhatItIsWhenItAppears) {
    launch();
    const struct {
        std::string name;
        std::function<eng::Ptr<eng::Node>()> make;
        const char* says;
    } screens[] = {
        {"grade selection", [] { return eng::Ptr<eng::Node>(GradeSelectLayer::create()); }, "say_choose_grade"},
        {"chapter list", [] { return eng::Ptr<eng::Node>(ChapterListLayer::create(1)); }, "say_choose_chapter"},
        {"who is playing", [] { return eng::Ptr<eng::Node>(ProfilePickerLayer::create()); }, "word_who_is_playing"},
        {"level map", [] { return eng::Ptr<eng::Node>(LevelView::create(1)); }, "say_choose_level"},
    };
    for (const auto& s : screens) {
        clearAudio();
        runScene(s.make().get());
        advance(0.1);
        EXPECT_TRUE(saidOnce(s.says)) << s.name;
    }
}

// Held for 0.6 s, the Grade 1 button says "Grade 1" and stays; a tap opens the grade.
TEST_F(MenuSpeech, AHeldButtonSaysItsNameAndATapStillActs) {
    launch();
    runScene(GradeSelectLayer::create());
    advance(0.1);
    eng::Node* grade1 = findByTag(GradeSelectLayer::kFirstButtonTag + 1);
    ASSERT_NE(grade1, nullptr);
    const eng::Vec2 at = centreOf(grade1);
    clearAudio();
    touchDown(at.x, at.y);
    advance(0.4);
    EXPECT_TRUE(said().empty()) << "not yet held long enough";
    advance(0.3);
    EXPECT_EQ(said(), std::vector<std::string>{"word_grade1"});
    touchUp(at.x, at.y);
    advance(1.0);
    EXPECT_NE(findByClass("SelectPassLayer"), nullptr) << "a held button does not act when let go";
    EXPECT_EQ(findByClass("ListLayer"), nullptr);
    tap(at.x, at.y);
    advance(1.0);
    EXPECT_NE(findByClass("ListLayer"), nullptr) << "a tap opens the grade as before";
}

// The picture-only buttons a child meets say what they are when held, and do nothing
// when let go: the screen stays.
TEST_F(MenuSpeech, HeldPictureButtonsSayWhatTheyAre) {
    launch();
    std::optional<int> mia = g_addProfile("Mia", 6);
    ASSERT_TRUE(mia);
    PlayChoice level1;
    level1.chapterOrLevel = 1;
    const struct {
        std::string name;
        std::function<eng::Ptr<eng::Node>()> make;
        eng::Vec2 at;
        const char* says;
    } buttons[] = {
        {"title: start", [] { return eng::Ptr<eng::Node>(StartLayer::create()); }, {360, 630}, "word_start"},
        {"title: voice", [] { return eng::Ptr<eng::Node>(StartLayer::create()); }, {190, 195}, "word_parents_voice"},
        {"title: sound", [] { return eng::Ptr<eng::Node>(StartLayer::create()); }, {300, 195}, "word_parents_sound"},
        {"title: rate", [] { return eng::Ptr<eng::Node>(StartLayer::create()); }, {420, 195}, "word_rate"},
        {"who is playing: first child's animal", [] { return eng::Ptr<eng::Node>(ProfilePickerLayer::create()); },
         {200, 850}, "say_avatar_0"},
        {"who is playing: Mia's owl", [] { return eng::Ptr<eng::Node>(ProfilePickerLayer::create()); },
         {520, 850}, "say_avatar_6"},
        {"who is playing: back", [] { return eng::Ptr<eng::Node>(ProfilePickerLayer::create()); }, {60, 1200}, "say_back"},
        {"grades: back", [] { return eng::Ptr<eng::Node>(GradeSelectLayer::create()); }, {60, 1200},
         "say_back"},
        {"level map: back", [] { return eng::Ptr<eng::Node>(LevelView::create(1)); }, {120, 1210}, "say_back"},
        {"crossword: back", [&] { return eng::Ptr<eng::Node>(CrosswordScreen::create(level1)); }, {50, 405}, "say_back"},
        {"crossword: start again", [&] { return eng::Ptr<eng::Node>(CrosswordScreen::create(level1)); },
         {500, 405}, "word_again"},
        {"crossword: tip", [&] { return eng::Ptr<eng::Node>(CrosswordScreen::create(level1)); }, {650, 405}, "word_tip_title"},
    };
    for (const auto& b : buttons) {
        eng::Ptr<eng::Node> screen = b.make();
        runScene(screen.get());
        advance(1.0);  // the title's small buttons rise into place
        EXPECT_EQ(heldAt(b.at.x, b.at.y), std::vector<std::string>{b.says}) << b.name;
        advance(1.5);
        EXPECT_TRUE(screen->isRunning()) << b.name << ": a held button does not act";
    }
}

// A level of the map held says its number and does not open; a locked one, tapped or
// held, says which level to finish first; a tap still opens an open level.
TEST_F(MenuSpeech, TheLevelMapSaysItsLevels) {
    launch();
    g_userData.openCrosswordLevel = 3;
    runScene(LevelView::create(1));
    advance(0.1);
    const eng::Vec2 level2 = LevelView::levelPosition(1), level6 = LevelView::levelPosition(5);
    EXPECT_EQ(heldAt(level2.x, level2.y), std::vector<std::string>{"word_level 2"});
    EXPECT_EQ(findByClass("kora_GameLayer"), nullptr);
    EXPECT_EQ(heldAt(level6.x, level6.y), std::vector<std::string>{"say_finish_level_first 3"});
    clearAudio();
    tap(level6.x, level6.y);
    advance(0.1);
    EXPECT_EQ(said(), std::vector<std::string>{"say_finish_level_first 3"});
    ASSERT_NE(findByClass("LevelView"), nullptr) << "a locked level stays shut";
    // A swipe that starts on a level says nothing.
    clearAudio();
    drag(level2.x, level2.y, level2.x + 200, level2.y, 1.0);  // the first page: it springs back
    advance(0.5);
    EXPECT_TRUE(said().empty());
    tap(level2.x, level2.y);
    advance(1.5);
    EXPECT_EQ(findByClass("LevelView"), nullptr) << "a tap opens the level as before";
}

TEST_F(MenuSpeech, ALockedChapterSaysWhichToFinishFirst) {
    g_setDefaultUserData();
    launch();
    g_userData.stages[0].openChapters = 3;
    runScene(ChapterListLayer::create(1));
    advance(0.1);
    clearAudio();
    const float row5 = 70.f + 1066.f - 123.f * 4 - 61.f;
    tap(200, row5);
    advance(0.1);
    EXPECT_EQ(said(), std::vector<std::string>{"say_finish_chapter_first 3"});
    EXPECT_NE(findByClass("ListLayer"), nullptr) << "and stays on the list";
    // An open row held says its title and does not start the chapter.
    clearAudio();
    const float row2 = 70.f + 1066.f - 123.f * 1 - 61.f;
    touchDown(200, row2);
    advance(0.7);
    touchUp(200, row2);
    advance(0.5);
    EXPECT_EQ(said(), std::vector<std::string>{"question_title_1_2"});
    EXPECT_NE(findByClass("ListLayer"), nullptr);
}

// The first crossword a child opens says how to play; the second does not; another child
// hears it too.
TEST_F(MenuSpeech, TheCrosswordExplainsItselfOnceToEachChild) {
    launch();
    auto open = [this] {
        clearAudio();
        PlayChoice para;
        para.chapterOrLevel = 1;
        runScene(CrosswordScreen::create(para));
        advance(0.1);
        return saidOnce("say_crossword_help");
    };
    EXPECT_TRUE(open()) << "the first time";
    EXPECT_TRUE(eng::Settings::instance().getBool(g_profileKey(CrosswordScreen::kCrosswordExplainedKey), false));
    EXPECT_FALSE(open()) << "said once";
    std::optional<int> other = g_addProfile("Mia", 2);
    ASSERT_TRUE(other);
    ASSERT_TRUE(g_selectProfile(*other));
    EXPECT_TRUE(open()) << "each child hears it once";
}

// The parents' corner's "Slow voice" (key "Voice_Slow", off by default) spaces the words.
TEST_F(MenuSpeech, TheSlowerVoiceIsTheChildsOwnSwitch) {
    launch();
    g_sayPhrase("say_right_1");
    EXPECT_EQ(eng::Audio::instance().speechTiming().gapSeconds, eng::kSpeechTimingNormal.gapSeconds);
    ProfileSwitches s = g_profileSwitches(g_currentProfile().id);
    EXPECT_FALSE(s.slowVoice);
    s.slowVoice = true;
    ASSERT_TRUE(g_setProfileSwitches(g_currentProfile().id, s));
    EXPECT_TRUE(eng::Settings::instance().getBool("Voice_Slow", false)) << "the first child's key";
    g_sayPhrase("say_right_1");
    EXPECT_EQ(eng::Audio::instance().speechTiming().pauseSeconds, eng::kSpeechTimingSlow.pauseSeconds);
}

}  // namespace
