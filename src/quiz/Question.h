// The base of every quiz question. A question lives in its chapter from the start of the
// chapter; when it becomes current, showQuestion generates its numbers (createData), draws
// its picture container (tag 121, draw) and its answer buttons in the option container
// (tag 122, createOptions), and slides both up into place. A tap on a button is judged by
// checkResult, which asks the play screen's session what the answer leads to and shows
// it: right shows the green tick for a moment, then slides the question away and asks the
// chapter for the next one; wrong marks a mistake and what it cost (in calm mode neither:
// the button shakes and dims, and the child tries again). A question is said aloud as it
// appears (spoken).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "quiz/QuizSession.h"
#include "speech/Utterance.h"

class Chapter;
class QuizScreen;
class AnswerButton;
class NumberPad;

constexpr int kPictureContainerTag = 121;
constexpr int kOptionContainerTag = 122;
// The question's picture and buttons stand above the falling snow (z 1), so it never
// passes over what a child must see.
constexpr int kQuestionZOrder = 2;
// How long a right answer stays on screen, its button green with a tick, before the
// question slides away: long enough for a child to see it was right. The chapter's clock
// stands still meanwhile.
constexpr float kRightAnswerHoldSeconds = 0.6f;
// The question leaves by sliding up over this time once the hold is over.
constexpr float kQuestionLeaveSeconds = 0.3f;

class Question {
public:
    explicit Question(Chapter* chapter);
    // Owned through std::unique_ptr by the chapter; cuts the buttons' way back to it.
    virtual ~Question();
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

    virtual void createData() {}
    virtual void draw() {}
    virtual void createOptions() {}
    // What the game says when the question appears, and again on the board's speaker
    // button: its prompt and, where there is one, its expression.
    virtual Utterance spoken() const { return {}; }
    // What tells this draw apart from another of the same class: its form and numbers, as
    // text. A chapter asks each question once, so a draw whose key an earlier question of
    // the chapter holds is drawn again. "" (the default) never asks for a new draw.
    virtual std::string drawnKey() const { return {}; }
    // A tap on one of the buttons was judged (right or not): a board may now show what it
    // held back while the child thought, such as the values of its coins.
    virtual void answerJudged(bool /*right*/) {}
    virtual void removeDrawObjects();
    virtual void next();

    void showQuestion();
    // 1 when the button carries the right answer, 0 when not.
    int checkResult(AnswerButton* item);
    // The same for a number written on the pad (OK pressed): right when it is
    // writtenAnswer. The history keeps what the child wrote.
    int checkWritten(NumberPad* pad);
    // Whether the question is answered on the number pad rather than by picking.
    bool answersOnPad() const { return pad != nullptr; }

    // Once the right button was tapped the question is on its way out: further taps on
    // any of its buttons are ignored, so the chapter never moves on twice.
    bool isAnsweredRight() const { return answeredRight; }

    Chapter* chapter;
    QuizScreen* gameLayer;  // the play screen, not owned
    std::string kind;      // the class name the curriculum made it by (for the answer history)
    int rightAnswerIndex = 0;
    std::vector<eng::Ptr<AnswerButton>> options;  // in the order they were made
    // A question answered on the number pad has no options: the pad, and the number it
    // must be given.
    eng::Ptr<NumberPad> pad;
    int writtenAnswer = -1;
    // Where the question stands in its chapter (0 first); -1 for one shown on its own.
    // Kinds that mix two ways of answering (picking, the pad, a drag) choose by it, with no
    // random draw (g_answersTheOtherWay).
    int placeInChapter = -1;

private:
    // The run this question is part of; null for a question shown on its own (tests).
    QuizSession* session() const;
    // Asks the session about an answer and shows what it leads to; `showRight` and
    // `showWrong(calm)` mark the button or the pad.
    int judge(const std::string& given, bool right, const std::function<void()>& showRight,
              const std::function<void(bool calm)>& showWrong);
    // Draws again while an earlier question of the chapter holds this draw's key (at most
    // kMostDraws draws in all: a pool too small for its chapter repeats rather than hangs).
    void drawUntilNew();
    static constexpr int kMostDraws = 200;

    bool answeredRight = false;
};
