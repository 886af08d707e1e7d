// The grown-up's task of the parental gate: a multiplication written in words ("What is
// six times fourteen?") whose answer is typed on a number pad. A child of five cannot
// read it, and guessing is hopeless: the answers run from 33 to 135, so a random entry is
// right about once in a thousand tries, and the gate allows two tries per opening.
#pragma once
#include <string>

constexpr int kGateSmallFactorMin = 3, kGateSmallFactorMax = 9;
constexpr int kGateLargeFactorMin = 11, kGateLargeFactorMax = 15;

struct GateTask {
    int small = 0;  // kGateSmallFactorMin .. kGateSmallFactorMax
    int large = 0;  // kGateLargeFactorMin .. kGateLargeFactorMax
    int answer() const { return small * large; }
    bool operator==(const GateTask&) const = default;
};

// A new task drawn with lrand48(), never the same as `previous`.
GateTask g_nextGateTask(const GateTask& previous);

// The task as the gate asks it, from the dictionary ("word_gate_question", "word_number_N").
std::string g_gateQuestion(const GateTask& task);
