// Comparing: two groups of fruit, two numbers up to 10, and two- and three-digit numbers
// with the signs <, = and >.
//
// Variant 0, more, fewer or the same (up to 10): the first draw picks the form.
//   Form 0, two groups: two fruit kinds (one g_distinctRandomNumbers draw of the skill
//   fruits), top = 1 + lrand48() % 10 of the first kind in the top row, then the relation
//   (lrand48() % 3: 0 the same, 1 the top row has more, 2 fewer) and the gap 1 +
//   lrand48() % 3; the bottom row holds top -+ gap of the second kind (the other way round
//   when that leaves 1 ... 10). The next draw asks "Which has more?" (0) or "...fewer?" (1),
//   the next spreads a row out (1) or not (0): the row with fewer fruit, or the bottom row
//   when both are the same, then stands wider apart than the other, so that the longer row
//   is not the one with more (the mistake of judging a group by its length). The spread
//   row spans one pitch more than the other row (at most 560 units), and is not spread
//   when that leaves less than 1.2 times the pitch between its fruit; a row of one is
//   never spread. Unspread rows stand at one pitch, fruit under fruit, to be matched; both
//   rows start from one left edge that centres the wider one. Three buttons, always in
//   this order: the top row's fruit, the bottom row's fruit, "the same".
//   Form 1, two numbers: the pair (lrand48() % 3: 0 neighbours n and n + 1 for n = 1 +
//   lrand48() % 9; 1 ten and a number 1 + lrand48() % 9, as 10 starts with a 1; 2 any two
//   of 1 ... 10), then which stands left (lrand48() % 2), then "Which number is bigger?"
//   (0) or "...smaller?" (1). Two buttons, the numbers in the order drawn.
// Variant 1, <, = or >: a third of the pairs have two digits (lrand48() % 3 == 0), the
//   others three. The kind of pair (lrand48() % 6) holds the mistakes children make when
//   they read digits in the wrong order: 0 the same number twice; 1 the last two digits
//   swapped (47 and 74, 347 and 374); 2 the smaller number has the larger later digits
//   (39 and 41, 298 and 312); 3 all digits the same but the last; 4 and 5 any two
//   different numbers. Then which stands left (lrand48() % 2). The board shows "a ? b";
//   three buttons "<", "=", ">", always in this order; every other question of a chapter
//   the sign is dragged into the gap (AnswerButton::setDropTarget), a tap still answering.
#pragma once
#include <algorithm>
#include <utility>
#include <string>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"
#include "scene/Label.h"

class SkillCompareQuestion : public Question {
public:
    SkillCompareQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    void answerJudged(bool right) override;
    // Two numbers to pick from, or two rows of fruit, are the same question whichever
    // stands first; a comparison "a ? b" is another when its sides change places.
    std::string drawnKey() const override {
        if (variant == 1) return g_keyOfNumbers({1, form, left, right});
        if (form == 1) return g_keyOfNumbers({0, 1, std::min(left, right), std::max(left, right), asksFewer});
        std::pair<int, int> top{left, topFruit}, bottom{right, bottomFruit};
        if (bottom < top) std::swap(top, bottom);
        return g_keyOfNumbers({0, 0, top.first, top.second, bottom.first, bottom.second, asksFewer});
    }

    // Variant 1's board: "347 ? 374".
    std::string comparisonText() const;
    // The sign that goes between a and b: "<", "=" or ">".
    static const char* signBetween(int a, int b);

    // The rows of fruit: an unspread row's pitch and the two rows' heights on the plate.
    static constexpr float kPitch = 62, kTopRowY = 500, kBottomRowY = 330;

    int variant;
    int form = 0;           // variant 0: 0 two groups, 1 two numbers; variant 1: 0 two digits, 1 three
    int left = 0, right = 0;  // the top and bottom rows' counts, or the numbers left and right
    int topFruit = 0, bottomFruit = 0;  // fruit picture indexes of the two rows
    bool asksFewer = false;  // "fewer" or "smaller" is asked
    bool spread = false;     // form 0: a row stands wider apart
    int answer = 0;          // the right button's slot

private:
    eng::Ptr<eng::Label> comparison_;  // variant 1's "a ? b"
};
