// A 2 x 2 chart of pictures that follow a rule, with one card hidden. Two buttons offer the
// hidden card and a card of another chart that breaks the rule.
#pragma once
#include <string>

#include "quiz/Question.h"

constexpr int kPatternChartCount = 10;

struct ChartCard {
    int chart;
    int cell;
};

class PatternChartQuestion : public Question {
public:
    PatternChartQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    // The card offered as the wrong answer when `cell` of `chart` is hidden.
    static ChartCard wrongCard(int chart, int cell);
    static std::string cardFrame(ChartCard card);

    int variant;  // chart number, 0..9
    int hiddenCell = 0;
};
