// Story problems: a short story about fruit in a bowl, with the fruit drawn, and the
// unknown in any place; four numbers to choose from. All numbers are within 20.
//
// Form 0, the result unknown: "7 apples are in a bowl. You put in 5 more. How many are
// there now?" or "... You eat 3. How many are left?" (the start 3 ... 10, the change 1 ...
// the start for taking away, 1 ... 10 for putting in).
// Form 1, any other place unknown: the change ("7 apples are in a bowl. You eat some. 4
// are left. How many did you eat?"), the start ("Some apples are in a bowl. You put in 5
// more. Now there are 12. How many were there at first?"), or how many more one child has
// than another (each at most 10, as two rows of fruit to compare).
// The picture shows the fruit the story counts: the bowl's fruit at the start when it is
// known, the fruit put in when that is known, and the fruit at the end otherwise.
// Wrong answers, most likely first: the numbers worked the other way (added in place of
// taken away), a number of the story itself, and one more or less.
#pragma once
#include <string>
#include <vector>

#include "questions/SkillPieces.h"
#include "quiz/Question.h"

namespace eng {
class Node;
}

class SkillStoryQuestion : public Question {
public:
    enum class Unknown { Result, Change, Start, Difference };

    SkillStoryQuestion(Chapter* chapter, int form) : Question(chapter), form(form) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override { return g_keyOfNumbers({form, int(unknown), takeAway, fruit, first, change, last}); }

    // One sentence of the story: its text key and the number it holds (none: -1).
    struct Sentence {
        std::string key;
        int count;
    };
    std::vector<Sentence> sentences() const;
    // The story with its numbers and fruit filled in, one sentence a line.
    std::vector<std::string> storyLines() const;
    std::vector<int> wrongNumbers() const;
    void addFruit(eng::Node* panel, float x, float y, float size) const;

    int form;
    Unknown unknown = Unknown::Result;
    bool takeAway = false;  // Result, Change, Start: fruit eaten rather than put in
    int fruit = 0;          // the fruit picture 0-9
    int first = 0;          // the start (or the first child's fruit)
    int change = 0;         // put in or eaten (or how many more)
    int last = 0;           // the end (or the second child's fruit)
    int answer = 0;
};
