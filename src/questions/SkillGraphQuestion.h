// Picture graphs and bar graphs of fruit: read one column, compare two, add two.
//
// Variant 0, a picture graph: three fruit kinds (one g_distinctRandomNumbers draw of 3 of the
// skill fruits), then their counts 1 + lrand48() % 6 each, in that order; each column
// stands the fruit of its kind in a stack, one picture per fruit.
// Variant 1, a bar graph: four kinds the same way, counts 1 + lrand48() % 10; each bar is
// a stack of blocks in its fruit's colour, one per fruit, up to the grid line of its
// count, the kind's fruit under it and the numbers 0 to 10 up the side.
//
// Then the question (lrand48() % 3) and its columns: two different columns i and j
// (one g_distinctRandomNumbers draw of 2).
//   0 "How many X?", the count of column i. Wrong: read off by one (the grid line above
//     and below), then the neighbouring column's count.
//   1 "How many more X than Y?", the difference; X is the longer column (the columns
//     swap when j is longer, and equal counts are made one apart: the one of j one less,
//     or one more when it is 1). Wrong: the sum instead of the difference, the longer
//     column's own count, the difference off by one.
//   2 "How many X and Y in all?", the sum. Wrong: the difference instead of the sum, the
//     sum off by one, the longer column's own count.
// Four buttons in shuffled slots; a negative or repeated value is skipped.
#pragma once
#include <string>
#include <vector>

#include "quiz/Question.h"

class SkillGraphQuestion : public Question {
public:
    SkillGraphQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;
    std::string drawnKey() const override;

    std::string promptText() const;
    std::string promptClip() const;
    std::vector<int> optionValues() const;

    // Where the board's columns and lines lie, in the board picture's own coordinates
    // (origin at its lower-left corner): the line of value v is at lineY(v).
    static float columnX(bool bars, int column);
    static float lineY(int value);
    static constexpr float kUnit = 44;  // the height of a value of 1, one block

    int variant;              // 0 picture graph, 1 bar graph
    std::vector<int> kinds;   // the columns' fruit kinds (of the skill fruits)
    std::vector<int> counts;  // the columns' counts
    int asked = 0;            // 0 how many, 1 how many more, 2 how many in all
    int first = 0, second = 0;  // the columns asked about
    int answer = 0;
};
