// The parents' corner as a grown-up uses it: through the gate from the title, a child's
// report drawn from its answers, a child added and named on the letter grid and on a
// physical keyboard, its switches and its deletion, which asks twice and forgets its
// answers. With TAMU_PARENTS_SHOTS set
// to a folder, the screens are also written there as PNGs to look at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "app/ScriptDriver.h"
#include "backend/sdl/SdlKeyboard.h"
#include "common/Languages.h"
#include "data/LanguageChoice.h"
#include "menus/ProfilePickerLayer.h"
#include "parents/NameKeyboard.h"
#include "resources/FontCoverage.h"
#include "scene/Label.h"

#include "base/Clock.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "data/SwitchPlay.h"
#include "storage/Settings.h"
#include "data/UserData.h"
#include "menus/StartLayer.h"
#include "parents/ParentsCornerLayer.h"
#include "parents/ProfileEditLayer.h"
#include "parents/ReportLayer.h"
#include "support/GameFixture.h"
#include "worksheet/WorksheetLayer.h"
#include "support/LogCapture.h"
#include "support/ParentalGateSteps.h"

namespace {

constexpr long kNow = 1798000000;  // Wednesday 23 December 2026, 04:26:40 UTC

class ParentsCorner : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch(kNow);  // the virtual clock starts at the seed: a date in 2026
        advance(1.0);
        ParentalGateLayer::endRest();
    }
    void TearDown() override {
        ParentalGateLayer::endRest();
        GameFixture::TearDown();
    }
    void openCorner() {
        tap(660, 1220);
        ASSERT_NE(test::openParentalGate(), nullptr) << "the gate stands before the corner";
        ASSERT_TRUE(test::passParentalGate());
        advance(1.0);
        ASSERT_NE(findByClass("ParentsCornerLayer"), nullptr);
    }
    void keepShot(const std::string& name) {
        if (const char* folder = std::getenv("TAMU_PARENTS_SHOTS")) shot(std::string(folder) + "/" + name);
    }
    void record(int profile, const char* kind, bool correct, double seconds, int daysAgo) {
        AnswerRecord a;
        a.profile = profile;
        a.at = eng::currentTimeSeconds() - daysAgo * 86400;
        a.grade = 1;
        a.chapter = 2;
        a.kind = kind;
        a.given = correct ? "5" : "6";
        a.correct = correct;
        a.firstTry = correct;
        a.seconds = seconds;
        ASSERT_TRUE(g_answerHistory().record(a));
    }
};

TEST_F(ParentsCorner, ShowsAChildsReportDrawnFromItsAnswersAndStars) {
    g_renameProfile(1, "Mia");
    for (int c = 0; c < 6; ++c) {
        g_userData.stages[0].chapters[c].starNum = 3 - c % 3;
        g_saveChapterProgress(1, c + 1);
    }
    for (int i = 0; i < 12; ++i) record(1, "AddSubQuestion", i % 4 != 0, 4 + i % 3, i % 5);
    for (int i = 0; i < 6; ++i) record(1, "CountQuestion", true, 3, 2);
    for (int i = 0; i < 5; ++i) record(1, "MuldivQuestion", i < 2, 9, 1);
    openCorner();
    keepShot("corner.png");
    tapNode(findByTag(ParentsCornerLayer::kFirstReportTag));
    advance(1.0);
    auto* report = dynamic_cast<ReportLayer*>(findByClass("ReportLayer"));
    ASSERT_NE(report, nullptr);
    keepShot("report.png");
    EXPECT_EQ(report->report().daysPlayed, 5);
    EXPECT_EQ(report->report().grades[0].total, 12);
    EXPECT_NE(findByText("Played on 5 of the last 30 days"), nullptr);
    EXPECT_NE(findByText("Add and Take Away"), nullptr) << "kinds are named by their chapter";
    EXPECT_NE(findByText("75%  5.0 s"), nullptr);
    EXPECT_NE(findByText("Add and Take Away, Multiply"), nullptr) << "three misses each: ties by kind";
    back();
    advance(1.0);
    EXPECT_NE(findByClass("ParentsCornerLayer"), nullptr);
    back();
    advance(1.0);
    EXPECT_NE(findByClass("StartLayer"), nullptr);
}

TEST_F(ParentsCorner, AddsAChildNamedOnTheLetterGridAndDeletesItOnlyWhenAskedTwice) {
    openCorner();
    tapNode(findByTag(ParentsCornerLayer::kAddTag));
    advance(1.0);
    auto* edit = dynamic_cast<ProfileEditLayer*>(findByClass("ProfileEditLayer"));
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(g_profiles().size(), 2u);
    const int id = g_profiles()[1].id;
    for (const char* key : {"L", "E", "O", "space", "B", "X"}) tapNode(findByText(key, edit));
    for (eng::Node* key : findAllByClass("ParentButton", edit))
        if (key->dumpText() == "\u2190" && centreOf(key).y < 1000) tapNode(key);  // the grid's erase key
    EXPECT_EQ(g_profiles()[1].name, "Leo B");
    EXPECT_TRUE(g_profileSwitches(id).calm) << "a new child starts in calm mode";
    EXPECT_EQ(edit->switchButton(2)->dumpText(), "Calm: on");
    tapNode(edit->switchButton(2));
    EXPECT_FALSE(g_profileSwitches(id).calm) << "switched to the timed game";
    EXPECT_EQ(edit->switchButton(2)->dumpText(), "Calm: off");
    tapNode(edit->switchButton(3));
    EXPECT_TRUE(g_profileSwitches(id).slowVoice);
    EXPECT_EQ(edit->switchButton(3)->dumpText(), "Slow voice: on");
    tapNode(edit->switchButton(4));
    tapNode(edit->switchButton(5));
    EXPECT_TRUE(g_profileSwitches(id).captions);
    EXPECT_TRUE(g_profileSwitches(id).lessMotion);
    EXPECT_FALSE(g_profileSwitches(1).captions) << "the first child's own switches stay";
    EXPECT_EQ(edit->switchButton(5)->dumpText(), "Less motion: on");
    keepShot("profile.png");

    record(id, "CountQuestion", true, 2, 0);
    tapNode(edit->deleteButton());
    EXPECT_EQ(g_profiles().size(), 2u) << "the first press only asks";
    EXPECT_EQ(edit->deleteButton()->dumpText(), "Tap again to delete");
    tapNode(edit->deleteButton());
    advance(1.0);
    EXPECT_EQ(g_profiles().size(), 1u);
    EXPECT_EQ(g_answerHistory().answerCount(id), 0) << "its answers are forgotten";
    EXPECT_NE(findByClass("ParentsCornerLayer"), nullptr);

    // The last child cannot be deleted.
    tapNode(findByTag(ParentsCornerLayer::kFirstEditTag));
    advance(1.0);
    edit = dynamic_cast<ProfileEditLayer*>(findByClass("ProfileEditLayer"));
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->deleteButton()->isEnabled());
}

TEST_F(ParentsCorner, NamesAChildOnAPhysicalKeyboardBesideTheGrid) {
    openCorner();
    tapNode(findByTag(ParentsCornerLayer::kAddTag));
    advance(1.0);
    auto* edit = dynamic_cast<ProfileEditLayer*>(findByClass("ProfileEditLayer"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->typing()) << "a new child's name is typed first";
    AppDelegate app;
    std::ostringstream out;
    eng::ScriptDriver driver(app, nullptr, out);
    auto shownName = [&] {
        eng::Node* label = findByText(g_profiles()[1].name + (edit->typing() ? "|" : ""), edit);
        return label ? label->dumpText() : std::string("(not shown)");
    };
    // Each line in turn, and the name it leaves (on the screen with the cursor while typing).
    const struct {
        const char* line;
        const char* name;
    } steps[] = {
        {"type  Zo\u00eb", "Zo\u00eb"},                      // as typed; no space before a letter
        {"type 7!?\U0001F600\u05d0\u4e2d", "Zo\u00eb"},       // digits, signs, emoji; Hebrew and 中 undrawable here
        {"key backspace", "Zo"},                              // ë erased whole
        {"type \u00e9  Anne--Marie", "Zo\u00e9 Anne-Marie"},  // one space or hyphen between letters
        {"type xyzw", "Zo\u00e9 Anne-Mariexy"},                // 16 characters at most
        {"key backspace", "Zo\u00e9 Anne-Mariex"},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(driver.run(step.line)) << step.line;
        EXPECT_EQ(g_profiles()[1].name, step.name) << step.line;
        EXPECT_EQ(shownName(), std::string(step.name) + "|") << step.line;
    }
    // The grid keeps working beside the keyboard, its own way (a small letter after a letter).
    tapNode(findByText("B", edit));
    EXPECT_EQ(g_profiles()[1].name, "Zo\u00e9 Anne-Mariexb");
    keepShot("profile_typed.png");

    // Enter ends typing: the cursor goes and keys no longer type; a tap on the field resumes.
    EXPECT_TRUE(driver.run("key enter"));
    EXPECT_FALSE(edit->typing());
    EXPECT_FALSE(eng::Director::instance().wantsTextInput());
    EXPECT_TRUE(driver.run("key backspace"));
    advance(1.0);
    EXPECT_EQ(g_profiles()[1].name, "Zo\u00e9 Anne-Mariexb");
    EXPECT_NE(findByClass("ParentsCornerLayer"), nullptr) << "Backspace is the back key again";
    tapNode(findByTag(ParentsCornerLayer::kFirstEditTag + 1));
    advance(1.0);
    edit = dynamic_cast<ProfileEditLayer*>(findByClass("ProfileEditLayer"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(driver.run("key enter"));
    EXPECT_TRUE(driver.run("type Q"));
    EXPECT_EQ(g_profiles()[1].name, "Zo\u00e9 Anne-Mariexb");
    tap(360, 1045);  // the name field
    EXPECT_TRUE(edit->typing());
    EXPECT_TRUE(driver.run("key backspace"));
    EXPECT_EQ(g_profiles()[1].name, "Zo\u00e9 Anne-Mariex");
    EXPECT_NE(findByClass("ProfileEditLayer"), nullptr) << "while typing, Backspace only erases";
}


// A name in each language's own letters, typed on its grid, and a Chinese name through the
// input method's SDL events: composed in pinyin (shown at the cursor, not stored), handed
// over in characters. Each is stored as typed, erased a whole character at a time, and
// shown where the child is named. With TAMU_PARENTS_SHOTS set, each keyboard is written there.
TEST_F(ParentsCorner, NamesInEveryAlphabetOnTheGridAndThroughAnInputMethod) {
    const struct {
        const char* language;
        std::vector<std::string> keys;
        const char* name;
        const char* erased;  // after one tap of the erase key
    } grids[] = {
        {"fr", {"Z", "O", "\u00cb"}, "Zo\u00eb", "Zo"},
        {"es", {"\u00d1", "A", "N", "D", "\u00da"}, "\u00d1and\u00fa", "\u00d1and"},
        {"de", {"S", "T", "R", "A", "\u00df", "E"}, "Stra\u00dfe", "Stra\u00df"},
        {"pt", {"J", "O", "\u00c3", "O"}, "Jo\u00e3o", "Jo\u00e3"},
    };
    std::vector<int> ids;
    auto openEdit = [&](const std::string& language) {
        g_loadLanguage(language);
        std::optional<int> id = g_addProfile("", static_cast<int>(ids.size()) % kAvatarCount);
        EXPECT_TRUE(id);
        ids.push_back(*id);
        runScene(ProfileEditLayer::create(*id));
        advance(0.6);
        return dynamic_cast<ProfileEditLayer*>(findByClass("ProfileEditLayer"));
    };
    auto storedName = [&] { return g_profiles().back().name; };
    for (const auto& grid : grids) {
        ProfileEditLayer* edit = openEdit(grid.language);
        ASSERT_NE(edit, nullptr);
        for (const std::string& key : grid.keys) {
            eng::Node* button = findByText(key, edit);
            ASSERT_NE(button, nullptr) << grid.language << " offers " << key;
            tapNode(button);
        }
        EXPECT_EQ(storedName(), grid.name) << grid.language;
        EXPECT_NE(findByText(std::string(grid.name) + "|", edit), nullptr) << grid.language;
        keepShot(std::string("keyboard_") + grid.language + ".png");
        for (eng::Node* key : findAllByClass("ParentButton", edit))
            if (key->dumpText() == "\u2190" && centreOf(key).y < 1000) tapNode(key);
        EXPECT_EQ(storedName(), grid.erased) << grid.language;
        tapNode(findByText(grid.keys.back(), edit));
        EXPECT_EQ(storedName(), grid.name) << grid.language;
    }

    ProfileEditLayer* edit = openEdit("zh");
    ASSERT_NE(edit, nullptr);
    eng::Director& d = eng::Director::instance();
    auto sdl = [&](Uint32 type, const char* text) {
        SDL_Event e{};
        e.type = type;
        char* into = type == SDL_TEXTEDITING ? e.edit.text : e.text.text;
        std::strncpy(into, text, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        EXPECT_TRUE(eng::handleKeyboardEvent(e, d));
    };
    auto backspace = [&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_BACKSPACE;
        EXPECT_TRUE(eng::handleKeyboardEvent(e, d));
    };
    EXPECT_EQ(d.textArea(), eng::Rect(30, 1000, 660, 90)) << "the input method's candidates open by the name field";
    sdl(SDL_TEXTEDITING, "wang");
    EXPECT_EQ(edit->composition(), "wang");
    EXPECT_NE(findByText("wang|", edit), nullptr) << "the composition stands at the cursor";
    EXPECT_EQ(storedName(), "") << "and is not stored";
    backspace();  // the input method's own key while it composes
    sdl(SDL_TEXTEDITING, "");
    sdl(SDL_TEXTINPUT, "\u738b");
    sdl(SDL_TEXTEDITING, "xiao ming");
    EXPECT_NE(findByText("\u738bxiao ming|", edit), nullptr);
    keepShot("keyboard_zh_composing.png");
    sdl(SDL_TEXTEDITING, "");
    sdl(SDL_TEXTINPUT, "\u5c0f\u660e");
    EXPECT_EQ(storedName(), "\u738b\u5c0f\u660e");
    EXPECT_EQ(edit->composition(), "");
    keepShot("keyboard_zh.png");
    EXPECT_NE(findByText("\u00dc", edit), nullptr) << "pinyin's \u00fc on the grid";
    // A name's length is its characters: sixteen, whatever bytes each takes.
    for (int i = 0; i < 2; ++i) sdl(SDL_TEXTINPUT, "\u5c0f\u660e\u5c0f\u660e\u5c0f\u660e\u5c0f");  // SDL splits a long word
    EXPECT_EQ(eng::decodeUtf8(storedName()).size(), static_cast<size_t>(kMaxProfileNameLength));
    for (int i = 0; i < kMaxProfileNameLength - 3; ++i) backspace();
    EXPECT_EQ(storedName(), "\u738b\u5c0f\u660e");

    // Shown where the child is named: who is playing, the corner, the report, the worksheet.
    const std::vector<std::string> names = {"Zo\u00eb", "\u00d1and\u00fa", "Stra\u00dfe", "Jo\u00e3o",
                                            "\u738b\u5c0f\u660e"};
    runScene(ProfilePickerLayer::create());
    advance(0.6);
    for (const std::string& name : names) EXPECT_NE(findByText(name), nullptr) << name << " on who is playing";
    runScene(ParentsCornerLayer::create());
    advance(0.6);
    for (const std::string& name : names) EXPECT_NE(findByText(name), nullptr) << name << " in the corner";
    runScene(ReportLayer::create(ids.back()));
    advance(0.6);
    EXPECT_NE(findByText(names.back()), nullptr) << "on the report";
    runScene(WorksheetLayer::create(ids.back()));
    advance(0.6);
    EXPECT_NE(findByText(names.back()), nullptr) << "on the worksheet's screen";
}

// Every letter of every language's grid, capital and small, is drawn by the game's face.
TEST_F(ParentsCorner, EveryGridLetterIsInTheGamesFont) {
    for (const Language& language : g_languages())
        for (const std::string& letter : g_nameLetters(language.code)) {
            EXPECT_TRUE(eng::canDrawText(letter)) << language.code << " " << letter;
            EXPECT_TRUE(eng::canDrawText(g_nameLetterToType(letter, "a"))) << language.code << " small " << letter;
        }
    EXPECT_EQ(g_nameLetterToType("\u00c9", "L"), "\u00e9");
    EXPECT_EQ(g_nameLetterToType("M", "Anne-"), "M") << "a capital after a hyphen";
    EXPECT_EQ(g_nameLetterToType("\u00df", "Stra"), "\u00df");
}
}  // namespace

// The switch-access button goes round its settings, each kept for that child alone, and
// the child's setting holds once the parents leave the corner.
TEST_F(ParentsCorner, SwitchAccessIsSetPerChildAndHoldsAfterTheCorner) {
    openCorner();
    tapNode(findByTag(ParentsCornerLayer::kFirstEditTag));
    advance(1.0);
    auto* edit = dynamic_cast<ProfileEditLayer*>(findByClass("ProfileEditLayer"));
    ASSERT_NE(edit, nullptr);
    const struct {
        SwitchPlay play;
        int stepMs;
        const char* text;
    } round[] = {
        {SwitchPlay::OneSwitch, 1500, "Switch access: one switch, every 1.5 s"},
        {SwitchPlay::OneSwitch, 2000, "Switch access: one switch, every 2 s"},
        {SwitchPlay::OneSwitch, 3000, "Switch access: one switch, every 3 s"},
        {SwitchPlay::OneSwitch, 5000, "Switch access: one switch, every 5 s"},
        {SwitchPlay::TwoSwitches, 5000, "Switch access: two switches"},
        {SwitchPlay::Off, 5000, "Switch access: off"},
        {SwitchPlay::OneSwitch, 1500, "Switch access: one switch, every 1.5 s"},
    };
    EXPECT_EQ(edit->switchPlayButton()->dumpText(), "Switch access: off");
    for (const auto& step : round) {
        tapNode(edit->switchPlayButton());
        EXPECT_EQ(edit->switchPlayButton()->dumpText(), step.text);
        EXPECT_EQ(g_profileSwitches(1).switchPlay, step.play) << step.text;
        EXPECT_EQ(g_profileSwitches(1).switchStepMs, step.stepMs) << step.text;
    }
    keepShot("profile_switches.png");
    EXPECT_EQ(eng::Director::instance().focus().activeSwitchAccess(), eng::SwitchAccess::Off)
        << "the parents' screens stay for taps";
    auto stored = eng::Settings::parse(dataDir().read("settings.txt"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at("Switch_Access").number, 1);
    EXPECT_EQ(stored->at("Switch_Step_Ms").number, 1500);

    back();  // to the corner
    advance(1.0);
    back();  // out of it, to the title
    advance(1.0);
    ASSERT_NE(findByClass("StartLayer"), nullptr);
    const eng::Focus& focus = eng::Director::instance().focus();
    EXPECT_EQ(focus.activeSwitchAccess(), eng::SwitchAccess::OneSwitch);
    EXPECT_FLOAT_EQ(focus.switchStepSeconds(), 1.5f);
}

// A stored setting the corner does not offer plays without switches, or at the usual
// step, and says so.
TEST_F(ParentsCorner, ADamagedSwitchSettingFallsBackAndIsLogged) {
    launch();
    const struct {
        int play, stepMs;
        SwitchPlay wantPlay;
        int wantStep;
    } cases[] = {{7, 2000, SwitchPlay::Off, 2000}, {-1, 3000, SwitchPlay::Off, 3000},
                 {1, 0, SwitchPlay::OneSwitch, kDefaultSwitchStepMs}, {1, 999999, SwitchPlay::OneSwitch, kDefaultSwitchStepMs}};
    for (const auto& c : cases) {
        eng::Settings::instance().setInt("Switch_Access", c.play);
        eng::Settings::instance().setInt("Switch_Step_Ms", c.stepMs);
        test::LogCapture log;
        ProfileSwitches s = g_profileSwitches(1);
        EXPECT_EQ(s.switchPlay, c.wantPlay) << c.play << " " << c.stepMs;
        EXPECT_EQ(s.switchStepMs, c.wantStep) << c.play << " " << c.stepMs;
        EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"switch access"}));
    }
}
