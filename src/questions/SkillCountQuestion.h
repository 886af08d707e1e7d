// Counting on: four number cards in a row, the last one hidden, "What comes next?".
//
// Variant 0, by ones and by tens to 100. The first draw picks the form.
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
// Variant 1, within 1000 by ones, fives, tens and hundreds: form 2 + lrand48() % 4.
//   Form 2, by ones past a hundred: the next draw picks a whole hundred as the answer (1:
//   100 (1 + lrand48() % 9), "398, 399, ?") or an answer of 101 + lrand48() % 20, up to
//   120 (0). Wrong options: for a whole hundred, the hundred before it and the next ten
//   of the old hundred (399 -> 310), one more, the last card; else one more, the last
//   card, ten more and ten less.
//   Form 3, by fives: the answer is 5 (4 + lrand48() % 197), 20 ... 1000.
//   Form 4, by tens from any number: the answer is 40 + lrand48() % 961, 40 ... 1000.
//   Form 5, by hundreds from any number: the answer is 400 + lrand48() % 601.
//   For forms 3 to 5 the wrong options are the last card and one (counted on by one), the
//   answer and one step more (a step skipped), the last card again, and for tens and
//   hundreds the other of the two steps taken (a hundred for a ten, a ten for a hundred).
// Every other question of a chapter is written on the number pad; the others offer four
// buttons in shuffled slots (g_optionsFromMistakes: no negatives, no repeats).
#pragma once
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillCountQuestion : public Question {
public:
    SkillCountQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override { return g_keyOfNumbers({variant, form, step, answer}); }

    // The three numbers on the cards, in order.
    std::vector<int> shownNumbers() const;
    // The four values of the buttons, the answer first.
    std::vector<int> optionValues() const;

    // Where card i (0 ... 3) stands on the plate.
    static constexpr float kCardPitch = 165, kCardsY = 420;
    static float cardX(int i) { return 340 + (i - 1.5f) * kCardPitch; }

    int variant;     // 0 to 100, 1 within 1000
    int form = 0;    // 0 by ones, 1 by tens; 2 by ones past a hundred, 3 fives, 4 tens, 5 hundreds
    int step = 1;    // 1, 5, 10 or 100
    int answer = 0;
};
