// Which of two lines on a grid is longer? Each line is a path of unit steps ('d' down,
// 'l' left, 'r' right) from a fixed table; every path goes down nine times, so the line
// with more sideways steps is the longer one.
#pragma once
#include <string>

#include "quiz/Question.h"

class LongLineQuestion : public Question {
public:
    LongLineQuestion(Chapter* chapter, int variant) : Question(chapter), variant(variant) {}
    void createData() override;
    void draw() override;
    Utterance spoken() const override;
    void createOptions() override;

    std::string pathA, pathB;
    int variant;         // row of kLinePaths, 0..19
    std::string answer;  // "A" or "B"
};

struct LinePathRow {
    const char* pathA;
    const char* pathB;
};
constexpr int kLinePathCount = 20;
constexpr LinePathRow kLinePaths[kLinePathCount] = {
    {"dllddddrrrrdddd", "ddrrddllllddrrrrddd"},   {"dddlddlddrrrdd", "dlddlddddrrdd"},
    {"drddlddldddld", "ddrddrddllddlld"},         {"dldddrrrddllllddrrrd", "ddrrdddlllldddd"},
    {"ddrrddllllddddd", "drddlddrrddllldd"},      {"dllddrrrrdddddlld", "drrddllldddrrrddlld"},
    {"drddrddllllddrrdd", "drddllldddrddrrd"},    {"dlddlddrrrrddlldd", "drdddrddllllddd"},
    {"dddrrddddllldd", "ddrddrdddldd"},           {"ddllddddddrrrrd", "drrddddllldddd"},
    {"ddrrdddlllldddrrd", "dlldddrrrrddddd"},     {"drddddrdddllld", "drddrdddllddd"},
    {"drddrddlllldddrd", "drrddlddrddlllldd"},    {"ddddrrddllllddrrrd", "dddllddddrrrrdd"},
    {"drrddllllddrddrdd", "dldddrrrddddllld"},    {"dlldddrrrddddd", "dlddrrdddlddlld"},
    {"ddrdddrddllldd", "dllddrrrdddlddd"},        {"ddllddrrddllddd", "drddrdddlddld"},
    {"dldddrrrddlllddd", "ddllddrddrrrddd"},      {"ddlldddrddrdd", "dddddllddrrrdd"},
};

// The sideways steps ('l' and 'r') of a path.
int horizontalSteps(const std::string& path);
