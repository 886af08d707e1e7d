// The grown-up's task of the parental gate: a multiplication written in words ("What is
// six times fourteen?") whose answer is typed on a number pad. A child of five cannot
// read it, and a guess seldom passes: every task has an answer of its own, 75 answers
// from 33 to 228, each asked as often as the others and never twice in a row. The gate
// allows two tries before it rests, so the best blind guess, the same number typed every
// time, passes one round of two tries with a chance of at most (2N - 3) / (N - 1)^2 for
// N = 75 tasks: 147 in 5476, about 1 in 37 (a random number of up to three digits, about
// 1 in 500).
#pragma once
#include <string>
#include <vector>

constexpr int kGateSmallFactorMin = 3, kGateSmallFactorMax = 12;
constexpr int kGateLargeFactorMin = 11, kGateLargeFactorMax = 19;

struct GateTask {
    int small = 0;  // kGateSmallFactorMin .. kGateSmallFactorMax, less than `large`
    int large = 0;  // kGateLargeFactorMin .. kGateLargeFactorMax
    int answer() const { return small * large; }
    bool operator==(const GateTask&) const = default;
};

// Every task the gate asks, one per answer (of the factor pairs with that product, the
// one with the smaller first factor), by answer.
const std::vector<GateTask>& g_gateTasks();

// A new task drawn with lrand48() from g_gateTasks(), never the same as `previous`.
GateTask g_nextGateTask(const GateTask& previous);

// The task as the gate asks it, from the dictionary ("word_gate_question", "word_number_N").
std::string g_gateQuestion(const GateTask& task);
