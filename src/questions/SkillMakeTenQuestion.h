// Sums within ten on a ten-frame, at the sizes a five-year-old starts with: two rows of
// five cells, filled from the top row's left as children fill them.
//
// Variant 0, adding and taking away within 10: the first draw picks the form (0 adding,
// 1 taking away). Adding: a = 1 + lrand48() % 9, then b = 1 + lrand48() % (10 - a); the
// frame holds a red counters and then b yellow ones, the board asks "a + b = ?". Taking
// away: a = 2 + lrand48() % 9, then b = 1 + lrand48() % (a - 1); the frame holds a red
// counters whose last b are struck through, the board asks "a - b = ?".
// Variant 1, partners that make ten: a = 1 + lrand48() % 9 red counters, "a + ? = 10";
// the answer is the empty cells, 10 - a.
//
// Four buttons in shuffled slots. Wrong options are the mistakes children make, in this
// order: adding gives one less and one more (a counter skipped or counted twice) and
// the difference of a and b (took away instead of adding); taking away gives a + b
// (added instead), one more and one less, and b (counted the counters taken away);
// partners give a (counted the counters, not the empty cells), one more and one less.
// A negative or repeated value is skipped (g_optionsFromMistakes).
#pragma once
#include <string>
#include <vector>

#include "quiz/Question.h"

class SkillMakeTenQuestion : public Question {
public:
    SkillMakeTenQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // The expression the board shows, "?" where the answer goes.
    std::string expressionText() const;
    // The four values of the buttons, the answer first.
    std::vector<int> optionValues() const;

    // Cell `index` (0-9, the top row's left first) of the ten-frame, in the frame
    // picture's own coordinates (origin at its lower-left corner).
    static float cellX(int index);
    static float cellY(int index);

    int variant;           // 0 adding and taking away within 10, 1 partners of ten
    bool takeAway = false;  // variant 0: the taking-away form
    int first = 0, second = 0;  // a and b (b is 0 for partners)
    int answer = 0;
};
