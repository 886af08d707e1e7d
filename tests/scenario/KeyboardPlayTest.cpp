// The game played without touching the screen: a quiz chapter and a crossword level with
// the keys alone, and the same with one switch, all through the script driver's `key`
// command (and `wait` for the switch's steps), as a child at a keyboard or with a switch
// plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/AppDelegate.h"
#include "app/ScriptDriver.h"
#include "crossword/LevelView.h"
#include "crossword/MapButton.h"
#include "data/Profiles.h"
#include "data/SwitchPlay.h"
#include "menus/ChapterListLayer.h"
#include "menus/GradeSelectLayer.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "scenario/CrosswordFixture.h"
#include "parents/ParentsCornerLayer.h"
#include "support/ParentalGateSteps.h"
#include "support/QuizTestSupport.h"
#include "ui/TableView.h"

namespace {

class KeyboardPlay : public test::CrosswordFixture {
protected:
    // One driver line, which must be taken.
    void run(const std::string& line) {
        std::ostringstream out;
        eng::ScriptDriver driver(app, [this](const std::string& p) { return shot(p); }, out);
        ASSERT_TRUE(driver.run(line)) << line;
        driverOut = out.str();
    }
    void key(const std::string& name) { run("key " + name); }
    // A shot of the ring to look at, kept where TAMU_FOCUS_SHOTS names.
    void keepShot(const std::string& name) {
        if (const char* folder = std::getenv("TAMU_FOCUS_SHOTS")) run("shot " + std::string(folder) + "/" + name);
    }
    static eng::Focus& focus() { return eng::Director::instance().focus(); }
    static eng::Node* focused() { return focus().focused(); }

    // Arrow keys towards `target`, the longer way first; false when it is not reached in
    // a screen's worth of steps.
    bool arrowTo(const eng::Node* target) {
        if (!focused()) key("tab");
        for (int step = 0; step < 40 && focused() != target; ++step) {
            eng::Vec2 from = centreOf(focused()), to = centreOf(target);
            float dx = to.x - from.x, dy = to.y - from.y;
            if (std::fabs(dx) > std::fabs(dy)) key(dx > 0 ? "right" : "left");
            else key(dy > 0 ? "up" : "down");
        }
        return focused() == target;
    }
    // Tab (or Shift+Tab) until `target` has the focus.
    bool tabTo(const eng::Node* target, const char* keyName = "tab") {
        for (int step = 0; step < 60 && focused() != target; ++step) key(keyName);
        return focused() == target;
    }
    // Waits for one switch's steps until `target` has the focus.
    bool waitForStepTo(const eng::Node* target) {
        for (int step = 0; step < 60 && focused() != target; ++step) run("wait " + std::to_string(focus().switchStepSeconds()));
        return focused() == target;
    }

    eng::Node* gradeButton(int index) { return findByTag(GradeSelectLayer::kFirstButtonTag + index); }
    eng::Node* chapterRow(int index) {
        for (eng::Node* row : findAllByClass("TableViewCell"))
            if (static_cast<eng::TableViewCell*>(row)->index() == index) return row;
        return nullptr;
    }

    AppDelegate app;
    std::string driverOut;
    test::StandInQuestions standIns{{{1, 1}}};
};

// The ring is drawn once a key is used, on the node `dump` marks, and a tap hides it.
TEST_F(KeyboardPlay, TheRingShowsOnAKeyAndHidesOnATap) {
    launch();
    advance(1.0);
    EXPECT_FALSE(focus().ringShown());
    run("dump");
    EXPECT_EQ(driverOut.find("\"focus\":true"), std::string::npos) << "no ring before a key";
    key("tab");
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(focus().ringShown());
    run("dump");
    EXPECT_NE(driverOut.find("\"focus\":true"), std::string::npos);
    // A tap somewhere empty hides the ring and presses nothing.
    tap(360, 300);
    EXPECT_FALSE(focus().ringShown());
    run("dump");
    EXPECT_EQ(driverOut.find("\"focus\":true"), std::string::npos);
}

TEST_F(KeyboardPlay, AQuizChapterIsPlayedWithKeysAlone) {
    launch();
    advance(1.0);
    key("tab");
    ASSERT_TRUE(tabTo(findByFrame("start_btn1_android.png")));
    key("enter");
    advance(0.6);
    ASSERT_NE(findByClass("SelectPassLayer"), nullptr);
    ASSERT_TRUE(arrowTo(gradeButton(1)));
    key("space");
    advance(0.6);
    ASSERT_NE(findByClass("ListLayer"), nullptr);
    ASSERT_TRUE(arrowTo(chapterRow(0)));
    keepShot("focus_chapter_list.png");
    key("enter");
    advance(3.0 / 60);
    QuizScreen* screen = g_quizScreen;
    ASSERT_NE(screen, nullptr) << "Enter on chapter 1 opens it";
    advance(3.15 + 0.3);

    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        ASSERT_EQ(screen->chapter->currentIndex, i);
        AnswerButton* right = test::rightButton(screen);
        ASSERT_NE(right, nullptr);
        std::vector<eng::Node*> choices;
        for (eng::Node* n : eng::Focus::focusables(scene()))
            if (n->isNumberedChoice()) choices.push_back(n);
        auto at = std::find(choices.begin(), choices.end(), right);
        ASSERT_NE(at, choices.end()) << "every answer button takes the focus";
        long number = 1 + (at - choices.begin());
        // The digits on every other question, the arrows and Enter on the others.
        if (i % 2 == 0 && number <= 4) {
            key(std::to_string(number));
        } else {
            ASSERT_TRUE(arrowTo(right)) << "question " << i;
            if (i == 1) keepShot("focus_question.png");
            key("enter");
        }
        advance(test::kNextQuestionSeconds);
    }
    auto* dialog = dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag));
    ASSERT_NE(dialog, nullptr) << "ten right answers by keys end the chapter";
    EXPECT_EQ(dialog->para.mistakeCount, 0);
    EXPECT_EQ(g_userData.stages[0].openChapters, 2) << "chapter 2 opens";
    // The ring stays on the dialog while it is open.
    key("tab");
    ASSERT_NE(focused(), nullptr);
    for (eng::Node* n = focused(); n; n = n->parent()) {
        if (n == dialog) break;
        ASSERT_NE(n->parent(), nullptr) << "the focus left the dialog";
    }
}

TEST_F(KeyboardPlay, ACrosswordLevelIsPlayedWithKeysAlone) {
    launch();
    runScene(LevelView::create(1));
    advance(0.2);
    auto* map = dynamic_cast<LevelView*>(findByClass("LevelView"));
    ASSERT_NE(map, nullptr);
    key("tab");
    ASSERT_TRUE(arrowTo(map->touches[0]));
    key("enter");
    for (int frame = 0; frame < 10 && !g_crosswordScreen; ++frame) advance(1.0 / 60);
    CrosswordScreen* layer = g_crosswordScreen;
    ASSERT_NE(layer, nullptr) << "Enter on level 1 opens it";
    advance(1.05 + 1.5);  // the first blank is selected, the cells have dropped in

    bool shotTaken = false;
    for (int placed = 0; !dialog(layer); ++placed) {
        ASSERT_LE(placed, layer->session.blanks());
        BoardCell* cell = layer->selectedCell;
        ASSERT_NE(cell, nullptr);
        // Select the blank with the keys as a tap would (it is selected already: pressing
        // it again keeps it), then the tile.
        ASSERT_TRUE(arrowTo(cell));
        if (!shotTaken) {
            keepShot("focus_crossword.png");
            shotTaken = true;
        }
        key("enter");
        ASSERT_EQ(layer->selectedCell, cell);
        Tile* tile = optionFor(layer, cell->answer);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(arrowTo(tile)) << "the arrows reach the tray";
        key("enter");
        EXPECT_STREQ(cell->placedToken, tile->para.text);
    }
    for (BoardCell* cell : layer->boardCells) EXPECT_TRUE(cell->solved);
    EXPECT_EQ(g_userData.openCrosswordLevel, 2) << "level 2 opens";
}

// One switch: the ring steps by itself on the clock; the switch (Space, Enter or a tap
// anywhere) presses. A chapter and a crossword level, start to end.
TEST_F(KeyboardPlay, OneSwitchPlaysAChapterAndALevel) {
    launch();
    ProfileSwitches switches = g_profileSwitches(1);
    switches.switchPlay = SwitchPlay::OneSwitch;
    switches.switchStepMs = 1500;
    ASSERT_TRUE(g_setProfileSwitches(1, switches));
    advance(1.0);
    g_applySwitchPlay(g_profileSwitches(1));
    EXPECT_TRUE(focus().ringShown()) << "with a switch the ring is always there";

    // The step is kept to the virtual clock: nothing moves before it, one step at it.
    eng::Node* before = focused();
    ASSERT_NE(before, nullptr);
    run("wait 1.4");
    EXPECT_EQ(focused(), before);
    run("wait 0.1");
    EXPECT_NE(focused(), before);

    ASSERT_TRUE(waitForStepTo(findByFrame("start_btn1_android.png")));
    key("space");
    advance(0.6);
    ASSERT_TRUE(waitForStepTo(gradeButton(1)));
    key("enter");
    advance(0.6);
    ASSERT_TRUE(waitForStepTo(chapterRow(0)));
    tap(40, 40);  // a tap anywhere is the switch
    advance(3.0 / 60);
    QuizScreen* screen = g_quizScreen;
    ASSERT_NE(screen, nullptr);
    advance(3.15 + 0.3);
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        AnswerButton* right = test::rightButton(screen);
        ASSERT_TRUE(waitForStepTo(right)) << "question " << i;
        key("space");
        advance(test::kNextQuestionSeconds);
    }
    ASSERT_NE(dynamic_cast<QuizResultDialog*>(screen->getChildByTag(kDialogTag)), nullptr);

    runScene(LevelView::create(1));
    advance(0.2);
    auto* map = dynamic_cast<LevelView*>(findByClass("LevelView"));
    ASSERT_TRUE(waitForStepTo(map->touches[0]));
    key("space");
    for (int frame = 0; frame < 10 && !g_crosswordScreen; ++frame) advance(1.0 / 60);
    CrosswordScreen* layer = g_crosswordScreen;
    ASSERT_NE(layer, nullptr);
    advance(1.05 + 1.5);
    for (int placed = 0; !dialog(layer); ++placed) {
        ASSERT_LE(placed, layer->session.blanks());
        BoardCell* cell = layer->selectedCell;
        ASSERT_NE(cell, nullptr);
        Tile* tile = optionFor(layer, cell->answer);
        ASSERT_TRUE(waitForStepTo(tile));
        key("space");
    }
    EXPECT_EQ(g_userData.openCrosswordLevel, 2);
}

// Two switches: Space steps, Enter presses; nothing steps by itself.
TEST_F(KeyboardPlay, TwoSwitchesStepAndPress) {
    launch();
    ProfileSwitches switches = g_profileSwitches(1);
    switches.switchPlay = SwitchPlay::TwoSwitches;
    g_applySwitchPlay(switches);
    advance(1.0);
    eng::Node* first = focused();
    ASSERT_NE(first, nullptr);
    run("wait 10");
    EXPECT_EQ(focused(), first) << "two switches: the ring waits for the child";
    ASSERT_TRUE(tabTo(findByFrame("start_btn1_android.png"), "space"));
    key("enter");
    advance(0.6);
    EXPECT_NE(findByClass("SelectPassLayer"), nullptr);
}

// The parents' corner is for grown-ups: switch access stays off on the gate and in the
// corner, so a parent's taps land where they are aimed.
TEST_F(KeyboardPlay, GrownUpsScreensKeepSwitchAccessOff) {
    launch();
    ProfileSwitches switches = g_profileSwitches(1);
    switches.switchPlay = SwitchPlay::OneSwitch;
    g_applySwitchPlay(switches);
    advance(1.0);
    ASSERT_EQ(focused(), findByFrame("parents_btn1.png")) << "the title reads from its top right";
    tap(360, 200);  // the switch: presses the lock
    ASSERT_NE(test::openParentalGate(), nullptr);
    EXPECT_EQ(focus().activeSwitchAccess(), eng::SwitchAccess::Off);
    run("wait 5");
    ASSERT_TRUE(test::passParentalGate()) << "the parent's own taps pass the gate";
    advance(1.0);
    ASSERT_NE(findByClass("ParentsCornerLayer"), nullptr);
    EXPECT_EQ(focus().activeSwitchAccess(), eng::SwitchAccess::Off);
}

TEST_F(KeyboardPlay, TheDriverRefusesKeysItDoesNotKnow) {
    launch();
    std::ostringstream out;
    eng::ScriptDriver driver(app, nullptr, out);
    for (const char* line : {"key", "key f5", "key 55", "key tab tab", "key Tab"}) EXPECT_FALSE(driver.run(line)) << line;
    for (const char* line : {"key shift+tab", "key up", "key down", "key left", "key right", "key escape", "key 5", "key 0"})
        EXPECT_TRUE(driver.run(line)) << line;
}

}  // namespace
