// Sums within ten on a ten-frame, at the sizes a five-year-old starts with: two rows of
// five cells, filled from the top row's left as children fill them.
//
// Variant 0, within 10, and variant 2, within 5 (the limit L is 10 or 5; within 5 the
// bottom row's cells are closed by a lid, a frame of five). The first draw picks the form
// (0 adding, 1 taking away, 2 partners of a number). Adding: a = 1 + lrand48() % (L - 1),
// then b = 1 + lrand48() % (L - a); the frame holds a red counters and then b yellow ones,
// the board asks "a + b = ?". Taking away: a = 2 + lrand48() % (L - 1), then b = 1 +
// lrand48() % (a - 1); the frame holds a red counters whose last b are struck through,
// the board asks "a - b = ?". Partners: the number n = 3 + lrand48() % 7 (within 10) or
// 2 + lrand48() % 4 (within 5), then a = 1 + lrand48() % (n - 1) red counters, the cells
// past n closed, "a + ? = n"; the answer is the open empty cells, n - a.
// Variant 1, partners that make ten: a = 1 + lrand48() % 9 red counters, then half the
// time "a + ? = 10", half the time "? + a = 10"; the answer is the empty cells, 10 - a.
//
// The cells the answer counts take a tap (TapToCount.h): the counters of a sum, those left
// after taking away, the empty cells of a partner; a child counts them by touching. Every
// other question of a chapter is written on the number pad, the others are picked from
// four buttons in shuffled slots. Wrong options are the mistakes children make, in this
// order: adding gives one less and one more (a counter skipped or counted twice) and
// the difference of a and b (took away instead of adding); taking away gives a + b
// (added instead), one more and one less, and b (counted the counters taken away);
// partners give a (counted the counters, not the empty cells), then for partners of a
// number below ten 10 - a (made ten, as in the chapter before), one more and one less.
// A negative or repeated value is skipped (g_optionsFromMistakes).
#pragma once
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillMakeTenQuestion : public Question {
public:
    SkillMakeTenQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    // By what the board shows: partners of 3 look the same within 5 and within 10.
    std::string drawnKey() const override {
        return g_keyOfNumbers({variant == 1, takeAway, partners, whole, openCells(), unknownFirst, first, second});
    }

    // The expression the board shows, "?" where the answer goes.
    std::string expressionText() const;
    // The four values of the buttons, the answer first.
    std::vector<int> optionValues() const;

    // Cell `index` (0-9, the top row's left first) of the ten-frame, in the frame
    // picture's own coordinates (origin at its lower-left corner).
    static float cellX(int index);
    static float cellY(int index);

    // The cells a question uses (the others are closed): L, or n for partners of n.
    int openCells() const;
    // The cells a child counts to find the answer, in counting order.
    std::vector<int> countedCells() const;

    int variant;           // 0 within 10, 1 partners of ten, 2 within 5
    bool takeAway = false;  // variants 0 and 2: the taking-away form
    int whole = 10;         // the number whose partners are asked (10 in variant 1)
    bool partners = false;  // a + ? = whole
    bool unknownFirst = false;  // variant 1, half the time: ? + a = 10
    int first = 0, second = 0;  // a and b (b is 0 for partners)
    int answer = 0;
};
