// Tens and ones, hundreds, and ten or a hundred more or less, read off base-ten blocks
// (a one is a cube, a ten a rod of ten cubes, a hundred a flat of ten rods) or off a sum
// of hundreds, tens and ones; four numbers to choose from.
//
// Form 0: blocks of a number 11 ... 99 ("What number is this?").
// Form 1: a number 100 ... 999, half the time as blocks (1 to 3 hundreds, so they fit the
// plate), half the time in expanded form, "300 + 40 + 7" (a part that is 0 left out).
// Form 2: "What is 10 more?" (less, 100 more, 100 less) of a number shown as blocks when it
// is below 100 and as a number otherwise; the answer stays within 0 ... 999.
// Wrong answers, most likely first: the digits of tens and ones swapped (47 -> 74), the
// blocks counted as pieces (4 rods and 7 cubes -> 11), the parts written side by side
// ("400 + 5" -> 45 or 4005 -> 450), a ten or a hundred too many or too few, and for
// form 2 one more or less in place of ten, the other direction and ten for a hundred.
#pragma once
#include <string>
#include <vector>

#include "quiz/Question.h"

class SkillPlaceValueQuestion : public Question {
public:
    SkillPlaceValueQuestion(Chapter* chapter, int form) : Question(chapter), form(form) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // "300 + 40 + 7", leaving out parts that are 0.
    static std::string expandedText(int number);
    // The wrong numbers for the question's numbers, most likely first (some may be out
    // of range or repeat: the options keep the first three that are right to show).
    std::vector<int> wrongNumbers() const;
    const char* promptKey() const;

    int form;
    int number = 0;        // what the picture or the sum shows
    int change = 0;        // form 2: +10, -10, +100 or -100
    bool asBlocks = true;  // the number is drawn as blocks
    int answer = 0;
};
