// Questions answered on the number pad and counted by touching, played in the skills
// section's "within 5" chapter (every other question written, its counters tappable): the
// session judges a written number as a picked one, the history keeps what was written, a
// wrong number costs time only out of calm mode, and keys, the focus ring and the screen
// reader's buttons reach the pad.
#include <gtest/gtest.h>

#include <string>

#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/NumberPad.h"
#include "quiz/QuizScreen.h"
#include "quiz/TapToCount.h"
#include "scene/Director.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"
#include "ui/AccessibleScreen.h"

namespace {

constexpr double kIntroSeconds = 3.15;
constexpr int kWithinFiveChapter = 3;
constexpr double kShakenOutSeconds = 0.8;  // a wrong number shakes for 0.6 s, then goes

class NumberPadPlay : public test::GameFixture {
protected:
    QuizScreen* start(bool calm) {
        launch();
        eng::Settings::instance().setBool(g_profileKey(kCalmSwitchKey), calm);
        g_userData.stages[kSkillsGrade - 1].openChapters = kWithinFiveChapter;
        screen_ = QuizScreen::create(PlayChoice{kSkillsGrade, kWithinFiveChapter});
        runScene(screen_.get());
        advance(kIntroSeconds + 0.3);
        return screen_.get();
    }

    // Answers the first question (picked) right, so that the second, written, is on screen.
    NumberPad* toFirstPad() {
        for (eng::Node* node : test::rightAnswerTaps(screen_.get())) tapNode(node);
        advance(test::kNextQuestionSeconds);
        return test::currentPad(screen_.get());
    }

    void write(NumberPad* pad, int number) {
        for (eng::Node* key : test::padTaps(*pad, number)) tapNode(key);
    }

    std::string lastSpoken() const {
        for (auto it = audio().rbegin(); it != audio().rend(); ++it)
            if (it->op == "speech") return it->text;
        return {};
    }

    std::string historyCsv() { return g_answerHistory().exportCsv(1); }

    eng::Ptr<QuizScreen> screen_;
};

TEST_F(NumberPadPlay, EveryOtherQuestionIsWrittenAndARightNumberMovesOn) {
    QuizScreen* screen = start(false);
    ASSERT_EQ(test::currentPad(screen), nullptr) << "the first question is picked";
    NumberPad* pad = toFirstPad();
    ASSERT_NE(pad, nullptr) << "the second is written on the pad";
    EXPECT_TRUE(test::currentButtons(screen).empty()) << "and has no buttons to pick";
    const int answer = pad->question->writtenAnswer;
    Question* written = pad->question;

    write(pad, answer);
    EXPECT_EQ(pad->written(), std::to_string(answer));
    EXPECT_TRUE(written->isAnsweredRight());
    EXPECT_EQ(screen->session.mistakes(), 0);
    advance(test::kNextQuestionSeconds);
    EXPECT_EQ(screen->chapter->currentIndex, 2);
    EXPECT_EQ(test::currentPad(screen), nullptr) << "the third is picked again";
    EXPECT_NE(historyCsv().find("SkillMakeTenQuestion," + std::to_string(answer) + ",1,1"), std::string::npos)
        << historyCsv();
}

TEST_F(NumberPadPlay, AWrongNumberCostsAMistakeIsKeptAndIsRubbedOutForAnotherTry) {
    QuizScreen* screen = start(false);
    NumberPad* pad = toFirstPad();
    ASSERT_NE(pad, nullptr);
    const int answer = pad->question->writtenAnswer;
    const int wrong = answer + 3;
    write(pad, wrong);
    EXPECT_FALSE(pad->question->isAnsweredRight());
    EXPECT_EQ(screen->session.mistakes(), 1);
    EXPECT_NE(historyCsv().find("SkillMakeTenQuestion," + std::to_string(wrong) + ",0,1"), std::string::npos)
        << historyCsv();
    advance(kShakenOutSeconds);
    EXPECT_EQ(pad->written(), "") << "the wrong number is rubbed out once it has shaken";
    write(pad, answer);
    EXPECT_TRUE(pad->question->isAnsweredRight());
    EXPECT_NE(historyCsv().find("SkillMakeTenQuestion," + std::to_string(answer) + ",1,0"), std::string::npos)
        << "right on the second try";
}

TEST_F(NumberPadPlay, RubbingOutAndOkWithNothingWrittenAskNothing) {
    QuizScreen* screen = start(false);
    NumberPad* pad = toFirstPad();
    ASSERT_NE(pad, nullptr);
    tapNode(pad->okKey());
    EXPECT_EQ(screen->session.mistakes(), 0) << "OK on an empty box is no answer";
    tapNode(pad->digitKey(7));
    EXPECT_EQ(lastSpoken(), "7") << "each digit says the number written";
    tapNode(pad->digitKey(0));
    EXPECT_EQ(pad->written(), "70");
    EXPECT_EQ(lastSpoken(), "70");
    tapNode(pad->eraseKey());
    tapNode(pad->eraseKey());
    tapNode(pad->eraseKey());
    EXPECT_EQ(pad->written(), "");
    tapNode(pad->digitKey(0));
    tapNode(pad->digitKey(4));
    EXPECT_EQ(pad->written(), "4") << "no number begins with a nought";
    for (int i = 0; i < 5; ++i) tapNode(pad->digitKey(1));
    EXPECT_EQ(pad->written().size(), 2u) << "one digit more than the answer has, no more";
    EXPECT_EQ(screen->session.mistakes(), 0);
}

TEST_F(NumberPadPlay, InCalmModeAWrongNumberCostsNoTime) {
    QuizScreen* screen = start(true);
    ASSERT_TRUE(screen->session.calm());
    NumberPad* pad = toFirstPad();
    ASSERT_NE(pad, nullptr);
    const int answer = pad->question->writtenAnswer;
    write(pad, answer + 1);
    EXPECT_FALSE(pad->question->isAnsweredRight());
    EXPECT_NE(historyCsv().find(",calm,3," + std::to_string(kWithinFiveChapter) + ",SkillMakeTenQuestion," +
                                std::to_string(answer + 1) + ",0,1"),
              std::string::npos)
        << historyCsv();
    advance(kShakenOutSeconds);
    write(pad, answer);
    EXPECT_TRUE(pad->question->isAnsweredRight());
    for (int i = 2; i < 10; ++i) {
        advance(test::kNextQuestionSeconds);
        for (eng::Node* node : test::rightAnswerTaps(screen)) tapNode(node);
    }
    advance(2);
    EXPECT_EQ(g_userData.stages[kSkillsGrade - 1].chapters[kWithinFiveChapter - 1].calmStars, 3)
        << "one wrong try in ten keeps three calm stars";
}

TEST_F(NumberPadPlay, TheKeyboardWritesBackspaceRubsOutAndEnterIsOk) {
    QuizScreen* screen = start(false);
    NumberPad* pad = toFirstPad();
    ASSERT_NE(pad, nullptr);
    auto& director = eng::Director::instance();
    const std::string answer = std::to_string(pad->question->writtenAnswer);
    EXPECT_TRUE(director.keyPressed(eng::PlayKey::Digit9));
    EXPECT_TRUE(director.keyPressed(eng::PlayKey::Erase));
    EXPECT_EQ(pad->written(), "");
    for (char digit : answer)
        director.keyPressed(digit == '0' ? eng::PlayKey::Digit0
                                         : eng::PlayKey(int(eng::PlayKey::Digit1) + (digit - '1')));
    EXPECT_EQ(pad->written(), answer) << "the digits 1 to 4 type here, they pick nothing";
    EXPECT_TRUE(director.keyPressed(eng::PlayKey::Enter));
    EXPECT_TRUE(pad->question->isAnsweredRight());
    advance(test::kNextQuestionSeconds);
    EXPECT_EQ(test::currentPad(screen), nullptr);
    EXPECT_FALSE(director.keyPressed(eng::PlayKey::Erase)) << "with no pad, Backspace is the back key";
}

TEST_F(NumberPadPlay, TheFocusRingAndTheScreenReaderReachEveryKey) {
    start(false);
    NumberPad* pad = toFirstPad();
    ASSERT_NE(pad, nullptr);
    eng::AccessibleScreen described = eng::describeScreen(scene());
    std::vector<std::string> names;
    for (auto& b : described.buttons)
        if (dynamic_cast<PadKey*>(b.node)) names.push_back(b.name);
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4", "5", "Rub out", "6", "7", "8", "9", "0", "OK"}));
    EXPECT_FALSE(described.heading.empty()) << "the buttons answer the question";
    for (auto& b : described.buttons)
        if (b.name == "2") eng::pressAt(b.centre);
    EXPECT_EQ(pad->written(), "2");

    auto& focus = eng::Director::instance().focus();
    std::vector<eng::Node*> reachable = eng::Focus::focusables(scene());
    for (auto& key : pad->keys())
        EXPECT_NE(std::find(reachable.begin(), reachable.end(), key.get()), reachable.end());
    ASSERT_TRUE(focus.setFocus(pad->digitKey(3)));
    EXPECT_TRUE(focus.press());
    EXPECT_EQ(pad->written(), "23");
}

TEST_F(NumberPadPlay, TappedCountersAreMarkedOneByOneAndSaid) {
    QuizScreen* screen = start(false);
    std::vector<eng::Node*> spots = findAllByClass("CountSpot");
    ASSERT_FALSE(spots.empty());
    for (size_t i = 0; i < spots.size(); ++i) {
        tapNode(spots[i]);
        EXPECT_EQ(static_cast<CountSpot*>(spots[i])->number, static_cast<int>(i) + 1);
        EXPECT_EQ(lastSpoken(), std::to_string(i + 1));
    }
    tapNode(spots.front());
    EXPECT_EQ(static_cast<CountSpot*>(spots.front())->number, 1) << "a second tap counts nothing new";
    EXPECT_EQ(lastSpoken(), "1") << "it says the number again";
    EXPECT_EQ(screen->session.mistakes(), 0);
    EXPECT_FALSE(screen->chapter->currentQuestion()->isAnsweredRight()) << "counting answers nothing";
}

}  // namespace
