// Counting coins, and the change from a shop, in the money of the game's region (US
// dollars and cents unless a language sets another); prices are written the local way.
//
// Form 0: "How much money is this?" Two to five coins, largest first, of the region's
// coins below what it pays with; the answer is their sum.
// Form 1: "How much change?" The child pays with the region's note or coin (one dollar, one
// euro, one pound, five yuan, one real) for a thing whose price is written beside it;
// prices are whole multiples of 5 cents (10 fen in China) below it, the change is what was
// paid less the price.
// The coins show no value until a tap is judged (see answerJudged).
// Wrong answers, most likely first. Counting: a coin counted twice, a coin left out, each
// coin counted as one, and a smallest step out. Change: ten cents out (the tens' borrow
// forgotten), the price itself, and five cents out.
#pragma once
#include <vector>

#include "quiz/Question.h"

class SkillMoneyQuestion : public Question {
public:
    SkillMoneyQuestion(Chapter* chapter, int form) : Question(chapter), form(form) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    // The coins carry no value on the board, so that a child learns them by their look;
    // once a tap is judged each coin's value is written under it.
    void answerJudged(bool right) override;
    void createOptions() override;
    std::string drawnKey() const override;

    // The wrong amounts, most likely first (some may repeat or be out of range).
    std::vector<int> wrongAmounts() const;

    int form;
    std::vector<int> coins;  // form 0: the coins shown, largest first; form 1: the note paid
    int price = 0;           // form 1
    int answer = 0;
    bool valuesShown = false;

private:
    struct Spot {
        int value;
        float x, y;
    };
    std::vector<Spot> spots_;  // where draw put each coin or note
};
