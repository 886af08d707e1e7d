// Odd and even numbers, and arrays of equal rows.
//
// Variant 0, odd or even: the first draw picks the form.
//   Form 0, "Odd or even?": n = 2 + lrand48() % 19 fruit (one kind, drawn next from the
//   skill fruits) stand in pairs on cards, four cards a row; an odd n leaves the last
//   fruit alone on its card. Two buttons, "odd" and "even", in shuffled slots.
//   Form 1, "Which number is even?" or "...odd?" (the next draw: 0 even, 1 odd): the right
//   number is 2 + 2 (lrand48() % 10) when even is asked, 1 + 2 (lrand48() % 10) when odd;
//   then a draw t of the tens-digit trap. The wrong options are of the other kind, from
//   children's mistakes in this order: the right number's neighbours r - 1 and r + 1, and
//   a number whose tens digit is of the asked kind but whose ones digit is not (21 + 2t
//   when even is asked, 10 + 2t when odd, t < 5): read by its first digit; then r + 3 and
//   r + 5 for any still missing. Never 0, never one twice.
// Variant 1, arrays: rows = 2 + lrand48() % 4 and columns = 2 + lrand48() % 4, then the
//   fruit kind; rows x columns fruit stand in a grid under "How many in all?" and the sum
//   of equal addends "c + c + ... = ?" (one c per row). Wrong options, in order: rows +
//   columns (added the sides), a row missed and a row counted twice (total -+ columns),
//   then counted off by one (total -+ 1).
#pragma once
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

class SkillOddEvenQuestion : public Question {
public:
    SkillOddEvenQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    // Arrays by their rows, columns and fruit; odd or even by the count alone (the same
    // count of another fruit is the same question), which number by what is asked.
    std::string drawnKey() const override {
        if (variant == 1) return g_keyOfNumbers({1, rows, columns, fruit});
        return g_keyOfNumbers({0, form, form == 0 ? count : asksOdd, form == 0 ? 0 : answer});
    }

    // The four numbers of a which-number or array question, the right one first.
    std::vector<int> optionValues() const;
    // "c + c + c = ?" of an array.
    std::string sumText() const;

    int variant;        // 0 odd or even, 1 arrays
    int form = 0;       // variant 0: 0 odd or even of a picture, 1 which number
    int count = 0;      // form 0: the fruit shown
    bool asksOdd = false;  // form 1
    int trap = 0;       // form 1: the draw of the tens-digit mistake
    int rows = 0, columns = 0;  // variant 1
    int fruit = 0;      // the fruit picture's index
    int answer = 0;     // form 0: 1 odd, 0 even; otherwise the right number
};
