// Tens and ones, hundreds, and ten or a hundred more or less, read off base-ten blocks
// (a one is a cube, a ten a rod of ten cubes, a hundred a flat of ten rods) or off a sum
// of hundreds, tens and ones; four numbers to choose from.
//
// Form 0: blocks of a number 11 ... 99 ("What number is this?").
// Form 1: a number 100 ... 999, half the time as blocks (1 to 3 hundreds, so they fit the
// plate), half the time in expanded form, "300 + 40 + 7" (a part that is 0 left out).
// Form 2: "What is 10 more?" (less, 100 more, 100 less) of a number shown as blocks when it
// is below 100 and as a number otherwise; the answer stays within 0 ... 999.
// Form 4: the same with ten more or ten less only, of a number 10 ... 99 shown as blocks,
// the answer within 0 ... 99 (the two-digit step before the hundreds).
// Form 3, adding and taking away with blocks, within 100: the first draw picks the kind.
//   0, a two-digit and a one-digit number: a = 11 + lrand48() % 88, b = 1 + lrand48() % 9
//   (b made 99 - a when the sum would pass 99); often the ones make a new ten.
//   1, a two-digit number and whole tens: a = 11 + lrand48() % 79, b = 10 (1 + lrand48() %
//   ((99 - a) / 10)).
//   2, whole tens from whole tens: a = 10 (2 + lrand48() % 8), b = 10 (1 + lrand48() %
//   (a / 10 - 1)), so that something is left.
//   The board shows "a + b = ?" (or "a - b = ?") over the blocks: a's above, b's below for
//   a sum; for a difference a's rods with the last b / 10 of them struck through. Wrong
//   answers: a new ten not made (the sum less ten), the ones added to the tens (47 + 5 ->
//   97), the tens added to the ones (34 + 20 -> 36), the ones' digit taken away for a
//   ten's (70 - 30 -> 67), the sum for a difference, a ten more or less, one more or less.
// Wrong answers, most likely first: the digits of tens and ones swapped (47 -> 74), the
// blocks counted as pieces (4 rods and 7 cubes -> 11), the parts written side by side
// ("400 + 5" -> 45 or 4005 -> 450), a ten or a hundred too many or too few, and for
// form 2 one more or less in place of ten, the other direction and ten for a hundred.
// Forms 0, 1 and 3 are written on the number pad every other question of a chapter.
#pragma once
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillPlaceValueQuestion : public Question {
public:
    SkillPlaceValueQuestion(Chapter* chapter, int form) : Question(chapter), form(form) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override { return g_keyOfNumbers({form, number, change, kind, asBlocks}); }

    // Form 3's board: "47 + 5 = ?", "70 - 30 = ?".
    std::string sumText() const;
    // "300 + 40 + 7", leaving out parts that are 0.
    static std::string expandedText(int number);
    // The wrong numbers for the question's numbers, most likely first (some may be out
    // of range or repeat: the options keep the first three that are right to show).
    std::vector<int> wrongNumbers() const;
    const char* promptKey() const;
    bool asksMoreOrLess() const { return form == 2 || form == 4; }

    int form;
    int number = 0;        // what the picture or the sum shows
    int change = 0;        // form 2: +10, -10, +100 or -100; form 3: b, negative to take away
    int kind = 0;          // form 3: 0 tens and ones + ones, 1 + whole tens, 2 tens - tens
    bool asBlocks = true;  // the number is drawn as blocks
    int answer = 0;
};
