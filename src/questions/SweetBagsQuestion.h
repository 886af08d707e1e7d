// What does one sweet of the second kind cost? Two bags of three sweets with their totals:
// one of three sweets of kind A, one mixed of both kinds.
#pragma once
#include <string>

#include "quiz/Question.h"

class SweetBagsQuestion : public Question {
public:
    explicit SweetBagsQuestion(Chapter* chapter) : Question(chapter) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    int priceA = 0;
    int priceB = 0;
    int countA = 0;       // sweets of kind A in the mixed bag
    std::string pattern;  // the mixed bag, "a" or "b" for each of its three sweets
    int answer = 0;       // the price of a sweet of kind B
    std::string pictureA;
    std::string pictureB;
    bool mixedOnTop = false;  // drawn: the mixed bag on the upper shelf

private:
    int plainBagPrice() const;  // three sweets of kind A
    int mixedBagPrice() const;
};
