// Which of four numbers is in the times table of 3..9? The right one is that number
// times 10..19; the three others are its neighbours, none of them a multiple.
#pragma once
#include <string>

#include "quiz/Question.h"

class WhichIsMultQuestion : public Question {
public:
    explicit WhichIsMultQuestion(Chapter* chapter);
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The line the board shows, which is also what is said.
    std::string shownLine() const;
    void createOptions() override;

    std::string multipleText;
    int factor = 0, base = 3, answer = 0;
};
