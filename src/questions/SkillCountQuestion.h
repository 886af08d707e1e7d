// Counting on to 100, by ones and by tens: four number cards in a row, the last one
// hidden, "What comes next?".
//
// The first draw picks the form.
//   Form 0, by ones from any number: the next draw decides whether the answer ends a
//   decade (1: the answer is 10 (1 + lrand48() % 10), 10 ... 100, where children stumble:
//   "27, 28, 29, 20"), else the answer is 4 + lrand48() % 96 moved on by one when it is a
//   whole ten (4 ... 99). The cards show answer - 3, answer - 2, answer - 1. Wrong options,
//   most likely first: for a whole ten, the ten before it (went back to the decade's
//   start), one more, one less (said the last card again) and ten more; otherwise one
//   more, one less, ten more (counted the tens) and the digits swapped.
//   Form 1, by tens: the answer is 10 (4 + lrand48() % 7), 40 ... 100, the cards show the
//   three tens before it. Wrong options: the last card and one (counted on by one), ten
//   more (a ten skipped), and the last card again.
// Four buttons in shuffled slots (g_optionsFromMistakes: no negatives, no repeats).
#pragma once
#include <vector>

#include "quiz/Question.h"

class SkillCountQuestion : public Question {
public:
    explicit SkillCountQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // The three numbers on the cards, in order.
    std::vector<int> shownNumbers() const;
    // The four values of the buttons, the answer first.
    std::vector<int> optionValues() const;

    // Where card i (0 ... 3) stands on the plate.
    static constexpr float kCardPitch = 165, kCardsY = 420;
    static float cardX(int i) { return 340 + (i - 1.5f) * kCardPitch; }

    int form = 0;    // 0 by ones, 1 by tens
    int step = 1;    // 1 or 10
    int answer = 0;
};
