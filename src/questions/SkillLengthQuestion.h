// How long? A pencil laid on a centimetre ruler, or a jump along the number line; four
// lengths to choose from.
//
// Form 0: a pencil 1 ... 10 cm long on a 10 cm ruler, half the time from the 0 mark and
// otherwise from the 1, 2 or 3 mark, so that it ends on the ruler ("How long is the
// pencil?", answers "6 cm").
// Form 1: a jump on the number line 0 ... 10 from one number to a bigger one ("How long is
// the jump?", answers "4").
// Wrong answers, most likely first: the mark the pencil or the jump ends at (read as the
// length though it does not start at 0), the mark it starts at, and one more or less
// (the marks counted in place of the spaces between them).
#pragma once
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillLengthQuestion : public Question {
public:
    SkillLengthQuestion(Chapter* chapter, int form) : Question(chapter), form(form) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override { return g_keyOfNumbers({form, start, length}); }

    std::vector<int> wrongLengths() const;
    std::string lengthText(int length) const;  // "6 cm" on the ruler, "6" on the number line
    // Where the marks are on the plate: the x of mark 0 and the units between marks.
    float markZeroX() const;
    float markStep() const;

    int form;
    int start = 0;  // the mark the pencil or the jump starts at
    int length = 1;
};
