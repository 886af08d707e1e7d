// What a screen reader is given of the game (eng::describeScreen, the browser's mirror):
// every screen's buttons by name in reading order, a question's answers under the question
// as the voice says it, locked chapters left out, and a press that takes the path of a
// tap. The text said is the clips' texts in the voice's language, also with the voice off.
#include <gtest/gtest.h>

#include <algorithm>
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
