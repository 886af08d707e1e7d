// A fixture for question-type tests: it builds one question at a time on a real play
// screen of its grade (which loads that grade's question sheet) with a given seed, as a
// chapter does when the question becomes current, and reads back what the buttons show.
// A test may set `burn` to make that many draws after seeding, as a chapter's earlier
// questions would, for runs of draws that occur only further into the sequence.
#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/StringDictionary.h"
#include "quiz/QuizScreen.h"
#include "quiz/AnswerButton.h"
#include "quiz/Question.h"
#include "support/GameFixture.h"

namespace test {

// The text of a node's first label child ("" when it has none).
std::string labelOf(const eng::Node* node);
// The frame names of a node's picture children, in child order.
std::vector<std::string> framesOn(const eng::Node* node);
// Every label text under a node, depth first.
std::vector<std::string> textsUnder(const eng::Node* node);

// A seed and a number of draws to skip after it, after which `draws` (making lrand48()
// draws) returns true; seed -1 when none was found. lrand48 right after srand48 has fixed
// low bits, so some runs of small draws occur only further into the sequence, as in a
// chapter's later questions. Set the bench's `burn` to the draws to skip.
struct SeedAndBurn {
    long seed = -1;
    int burn = 0;
};
template <class Draws>
SeedAndBurn seedWhere(Draws draws) {
    for (long seed = 1; seed < 20000; ++seed)
        for (int burn = 0; burn < 256; ++burn) {
            srand48(seed);
            for (int i = 0; i < burn; ++i) lrand48();
            if (draws()) return {seed, burn};
        }
    return {};
}

class QuestionBench : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class Q, class... Args>
    Q* show(int grade, long seed, Args... args) {
        prepareScreen(grade);
        question_ = std::make_unique<Q>(screen_->chapter.get(), args...);
        srand48(seed);
        for (int i = 0; i < burn; ++i) lrand48();
        question_->showQuestion();
        return static_cast<Q*>(question_.get());
    }

    eng::Node* panel() const;
    // The texts of the labels right on the plate, in child order.
    std::vector<std::string> panelTexts() const;
    // The button in the right slot; fails the test unless exactly one button is there,
    // every button is in its layout and in the option container.
    AnswerButton* theRightButton(int layout);
    // The label of the one right button of the four-button layout.
    std::string rightText();
    // The four numbers of a four-button question, and the one on the right button.
    std::vector<int> optionNumbers() const;
    int rightNumber();
    // The standard builder: four numbers `step` apart holding the answer, which is never
    // the largest, and the right button shows the answer.
    void expectStandardRun(int answer, int step = 1);

    int burn = 0;
    eng::Ptr<QuizScreen> screen_;
    std::unique_ptr<Question> question_;

private:
    void prepareScreen(int grade);
};

}  // namespace test
