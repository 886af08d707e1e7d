// Which of four fruits is the heaviest? Three balances compare them, one row of a fixed
// table of comparisons per question; the letters 'a' ... 'd' stand for the four fruits.
#pragma once
#include <string>
#include <vector>

#include "quiz/Question.h"

class WhoWeightQuestion : public Question {
public:
    WhoWeightQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int variant;  // row of kBalanceRows, 0..11
    char heaviest = 0;
    std::vector<std::string> comparisons;  // three texts such as "a>b", "a=bb", "ab=c"
    std::vector<std::string> fruitPics;    // "f%d.png" of fruits a, b, c, d
};

// ">" : the left side is heavier, "<" : lighter, "=" : as heavy; a side may hold two fruits.
struct BalanceRow {
    const char* comparisons[3];
    char heaviest;
};
constexpr int kBalanceRowCount = 12;
constexpr BalanceRow kBalanceRows[kBalanceRowCount] = {
    {{"c>d", "a>b", "b>c"}, 'a'},   {{"d<c", "a<c", "b<c"}, 'c'},   {{"a=b", "c<d", "b=c"}, 'd'},
    {{"a=bb", "b>c", "c>d"}, 'a'},  {{"b=cc", "c=dd", "a>b"}, 'a'}, {{"a<b", "b=cc", "c=d"}, 'b'},
    {{"b=cc", "d=bb", "c=aa"}, 'd'}, {{"ab=c", "c>d", "a>b"}, 'c'}, {{"c=ba", "d>c", "a=b"}, 'd'},
    {{"d=ab", "a<b", "c=bb"}, 'c'},  {{"aa=c", "ca=d", "b=dd"}, 'b'}, {{"a>b", "b=cc", "d=ab"}, 'd'},
};

// The balance picture a comparison is shown on: "tp2.png" tilted down on the left for
// ">", "tp3.png" tilted down on the right for "<", else the level "tp1.png".
const char* balancePictureFor(const std::string& comparison);
