// Sums and differences within 20 by the strategies children learn for them: turning a sum
// around, finding the ten in three numbers, making ten to add, the ten in a teen number,
// taking away through ten, and taking away as the number that adds up. Two ten-frames
// stand one above the other (the upper one filled first), or trains of small counters.
//
// The first draw picks the form (lrand48() % 6), unless the constructor names one (the
// gallery shows each form so; the chapters pass -1).
//   0, turn-around: a = 1 + lrand48() % 9, then b = 1 + lrand48() % 9, moved on to
//   b % 9 + 1 when it equals a; "a + b = b + ?", the answer a. The upper train holds a red
//   counters then b yellow ones, the lower train the same turned round. Wrong options: a +
//   b (worked the sum out), b (copied the number beside the gap), a + 1 and a - 1.
//   1, the ten in three numbers: p = 1 + lrand48() % 9 and 10 - p make ten, c = 1 +
//   lrand48() % 9 is the third, and c stands first, between or last (lrand48() % 3);
//   "x + y + z = ?", the answer 10 + c. Three trains of small counters, one a number,
//   red, yellow, red: the child finds the two that make ten. Wrong options: 10 (the third
//   forgotten), one more and one less, 10 + c + 10.
//   2, making ten to add: a = 6 + lrand48() % 4, then b = 11 - a + lrand48() % (a - 1), so
//   that 11 <= a + b and b <= 9; the upper frame holds a red counters and 10 - a yellow
//   ones (the part of b that makes ten), the lower frame the rest of b in yellow;
//   "a + b = ?". Wrong options: 10 + b (made ten, then added all of b), one less, one more.
//   3, the ten in a teen number: n = 1 + lrand48() % 9, then the way round (lrand48() %
//   2): "10 + n = ?" (wrong: n, the loose counters alone; one more and one less) or "1n =
//   10 + ?" (wrong: the whole 1n, 10, n + 1). The upper frame is full of red counters,
//   the lower one holds n.
//   4, taking away through ten: a = 11 + lrand48() % 8, then b = a - 9 + lrand48() % (19 -
//   a), so that b takes more than the ones; a red counters, the upper frame full, and the
//   last b struck through, the lower frame's first; "a - b = ?". Wrong options: 10 + (b -
//   (a - 10)) (took the smaller ones digit from the larger), one more, one less, a + b.
//   5, taking away as the number that adds up: a = 6 + lrand48() % 13, then b = 1 +
//   lrand48() % (a - 1); "a - b = ?" over its addition "b + ? = a"; b red counters with
//   the cells up to a open and the rest closed, the answer the open empty cells. Wrong
//   options: a + b (added), b (the number shown), one more and one less.
// Four buttons in shuffled slots (g_optionsFromMistakes: no negatives, no repeats).
#pragma once
#include "base/Geometry.h"
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillSumsToTwentyQuestion : public Question {
public:
    SkillSumsToTwentyQuestion(Chapter* chapter, int form) : Question(chapter), asked(form) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override { return g_keyOfNumbers({form, first, second, third, teenWhole}); }

    std::string expressionText() const;
    // Form 5's addition under the difference, "8 + ? = 12" ("" for the other forms).
    std::string hintText() const;
    // The four values of the buttons, the answer first.
    std::vector<int> optionValues() const;

    // The two frames' centres on the plate, and the trains' counters.
    static constexpr float kUpperFrameY = 470, kLowerFrameY = 245;
    // A train is laid like a counting frame: rows of ten beads from one left edge, a gap
    // after the fifth, the second row (beads 11 to 20) under the first.
    static constexpr float kUpperTrainY = 460, kLowerTrainY = 330;
    static constexpr float kThreeTrainsY[3] = {520, 400, 280};
    static constexpr float kBeadPitch = 46, kFiveGap = 14, kBeadRowPitch = 48;
    static constexpr float kTrainLeft = 340 - (9 * kBeadPitch + kFiveGap) / 2;  // a row of ten is centred
    static eng::Vec2 beadPlace(int i, int count, float trainY);

    enum Form { TurnAround, ThreeNumbers, MakeTen, Teen, TakeThroughTen, UnknownAddend, kForms };
    int asked;  // the form the constructor named, or -1
    int form = TurnAround;
    int first = 0, second = 0, third = 0;  // the numbers in the board's order
    bool teenWhole = false;  // form 3: "1n = 10 + ?"
    int answer = 0;
};
