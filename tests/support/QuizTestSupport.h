// Helpers for tests of the quiz engine: a tiny question class that stands in for the
// curriculum's classes that are not in the game yet (registered only for the test's
// length), and finders for the answer buttons of the question on screen.
#pragma once
#include <string>
#include <vector>

#include "quiz/QuizScreen.h"
#include "quiz/AnswerButton.h"
#include "quiz/NumberPad.h"
#include "quiz/Question.h"

namespace test {

// From a right tap until the next question is on screen: the tick is held, the question
// slides out and the next one slides in.
constexpr double kNextQuestionSeconds = kRightAnswerHoldSeconds + kQuestionLeaveSeconds + 0.25;

// Draws a plate with the prompt "a + b" and offers the standard buttons around a + b.
class SumTestQuestion : public Question {
public:
    SumTestQuestion(Chapter* chapter, int argument) : Question(chapter), argument(argument) {}
    void createData() override;
    void draw() override;
    void createOptions() override;

    int argument, a = 0, b = 0, answer = 0;
};

// Registers SumTestQuestion under every class the given chapters name that has no
// class of its own yet; takes them out again when it goes.
class StandInQuestions {
public:
    explicit StandInQuestions(const std::vector<std::pair<int, int>>& gradeChapters);
    ~StandInQuestions();
    StandInQuestions(const StandInQuestions&) = delete;
    StandInQuestions& operator=(const StandInQuestions&) = delete;

private:
    std::vector<std::string> added_;
};

// The buttons of the question on screen; the right one and a wrong one.
std::vector<AnswerButton*> currentButtons(QuizScreen* screen);
AnswerButton* rightButton(QuizScreen* screen);
AnswerButton* wrongButton(QuizScreen* screen);

// The number pad of the question on screen, or null when it is answered by picking.
NumberPad* currentPad(QuizScreen* screen);
// Where to tap to answer the question on screen right: its right button, or the pad's
// keys for the number and then OK. Empty when no question is on screen.
std::vector<eng::Node*> rightAnswerTaps(QuizScreen* screen);
// The pad's keys that write `number`, then OK.
std::vector<eng::Node*> padTaps(const NumberPad& pad, int number);

}  // namespace test
