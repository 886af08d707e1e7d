// What a screen reader is given of the game (eng::describeScreen, the browser's mirror):
// every screen's buttons by name in reading order, a question's answers under the question
// as the voice says it, locked chapters left out, and a press that takes the path of a
// tap; an open dialog offers its own buttons only; the crossword's open levels and empty
// boxes (named by their equations) are offered and filled through the mirror. The text said is the clips' texts in the voice's language, also with the voice off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "quiz/Chapter.h"
#include "quiz/QuizScreen.h"
#include "quiz/AnswerButton.h"
#include "quiz/Question.h"
#include "speech/SpeechRules.h"
#include "speech/Speaker.h"
#include "speech/SpokenText.h"
#include "support/GameFixture.h"
#include "ui/AccessibleScreen.h"

namespace {

class ScreenReader : public test::GameFixture {
protected:
    eng::AccessibleScreen screen() const { return eng::describeScreen(scene()); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const eng::AccessibleButton& b : screen().buttons) out.push_back(b.name);
        return out;
    }
    // Presses the named button as the mirror does; fails when the screen has none.
    void press(const std::string& name) {
        for (const eng::AccessibleButton& b : screen().buttons)
            if (b.name == name) {
                eng::pressAt(b.centre);
                advance(1);
                return;
            }
        ADD_FAILURE() << "no button \"" << name << "\" on this screen";
    }
};

TEST_F(ScreenReader, EveryButtonOfTheMenusIsNamedInReadingOrderAndPressesLikeATap) {
    launch();
    advance(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Parents' corner", "Start", "Quit", "User Agreement", "Voice on",
                                                 "Music on", "Rate"}));
    press("Start");
    ASSERT_NE(findByClass("SelectPassLayer"), nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Puzzles", "Grade 1", "Grade 2", "Skills"}));
    press("Grade 1");
    // A new child has only the first chapter open: the locked ones are not offered.
    EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Count the Fruit"}));
    press("Back");
    press("Back");
    EXPECT_NE(findByClass("StartLayer"), nullptr);
}

TEST_F(ScreenReader, AnOpenDialogOffersOnlyItsOwnButtons) {
    launch();
    advance(2);
    press("User Agreement");
    std::vector<std::string> dialog = names();
    ASSERT_FALSE(dialog.empty());
    for (const char* under : {"Start", "Quit", "Parents' corner"})
        EXPECT_EQ(std::count(dialog.begin(), dialog.end(), under), 0) << under << " is under the dialog";
    ::testing::Message listed;
    for (const std::string& n : dialog) listed << "\"" << n << "\" ";
    SCOPED_TRACE(listed);
    press(dialog.back());  // its close button or OK: the title's buttons are back
    EXPECT_EQ(names().size(), 7u);
}

TEST_F(ScreenReader, TheCrosswordsLevelsAndEmptyBoxesAreOfferedAndFilledThroughThem) {
    launch();
    advance(2);
    press("Start");
    press("Puzzles");
    advance(1);
    std::vector<std::string> map = names();
    EXPECT_EQ(std::count(map.begin(), map.end(), "Level 1"), 1);
    EXPECT_EQ(std::count(map.begin(), map.end(), "Level 2"), 0) << "a locked level is not offered";
    press("Level 1");
    advance(3);
    ASSERT_NE(findByClass("kora_GameLayer"), nullptr);
    auto blanks = [&] {
        std::vector<std::string> out;
        for (const std::string& n : names())
            if (n.rfind("Empty box: ", 0) == 0) out.push_back(n);
        return out;
    };
    std::vector<std::string> before = blanks();
    ASSERT_FALSE(before.empty());
    EXPECT_NE(before.front().find('?'), std::string::npos) << before.front();
    EXPECT_NE(before.front().find('='), std::string::npos) << "named by its equation: " << before.front();
    // A blank, then a tile of the tray: the blank is filled, as two taps fill it.
    press(before.front());
    std::vector<std::string> all = names();
    for (const char* button : {"Back", "Again", "Hint"})
        EXPECT_EQ(std::count(all.begin(), all.end(), button), 1) << button;
    // The tray is read last, under the board.
    auto tile = std::find_if(all.rbegin(), all.rend(), [](const std::string& n) { return std::isdigit(static_cast<unsigned char>(n[0])); });
    ASSERT_NE(tile, all.rend());
    press(*tile);
    EXPECT_LT(blanks().size(), before.size());
}

TEST_F(ScreenReader, AQuestionsAnswersAreHeadedByWhatTheVoiceSaysAndAnsweredThroughThem) {
    launch();
    advance(2);
    press("Start");
    press("Grade 1");
    press("Count the Fruit");
    advance(3);  // the countdown
    auto* game = dynamic_cast<QuizScreen*>(findByClass("GameLayer"));
    ASSERT_NE(game, nullptr);
    eng::AccessibleScreen shown = screen();
    EXPECT_EQ(shown.heading, "How many fruits?");
    EXPECT_EQ(eng::lastAnnouncement().text, "How many fruits?");
    EXPECT_GT(eng::lastAnnouncement().seconds, 0.3);
    Question* first = game->chapter->currentQuestion();
    std::string right;
    std::vector<std::string> answers;
    for (auto* option : findAllByClass("MyOptionItem")) {
        auto* item = static_cast<AnswerButton*>(option);
        answers.push_back(item->shownAnswer());
        if (first->checkResult(item) == 1) right = item->shownAnswer();
    }
    for (const std::string& answer : answers)
        EXPECT_NE(std::find(names().begin(), names().end(), answer), names().end()) << answer;
    press(right);
    EXPECT_NE(game->chapter->currentQuestion(), first) << "the game moved on to the next question";
}

TEST_F(ScreenReader, WhatIsSaidReadsAsTextInTheVoicesLanguageEvenWithTheVoiceOff) {
    launch();
    struct Case {
        const char* language;
        Utterance said;
        const char* text;
    };
    const Case cases[] = {
        {"en", Utterance().phrase("say_right_1"), "Great!"},
        {"en", Utterance().phrase("say_between").number(21).word("and").number(40), "Which number is between twenty-one and forty"},
        {"zh", Utterance().phrase("say_right_2"), "做得好！"},
        {"zh", Utterance().number(12).word("plus").number(3), "十二加三"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_spokenText(g_speechRulesFor(c.language), c.said), c.text) << c.language;

    g_setVoiceOn(false);
    g_say(Utterance().phrase("say_right_3"));
    EXPECT_EQ(eng::lastAnnouncement().text, "Super!") << "a screen reader and the captions still get it";
}

}  // namespace
