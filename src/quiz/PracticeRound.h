// "Practise what you missed": once a child has answered enough questions, the chapter list
// offers a round of ten questions of the kinds of this grade it missed most in the last
// two weeks. The round is played like a chapter but stores no stars and opens nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/AnswerHistory.h"

constexpr int kPracticeMinimumAnswers = 20;
constexpr int kPracticeKinds = 3;
constexpr int kPracticeDays = 14;

// The kinds a practice round of `grade` asks (most missed first), or none when the child
// has fewer than kPracticeMinimumAnswers answers or missed nothing of this grade lately.
std::vector<std::string> g_practiceKinds(const AnswerHistory& history, int profile, int grade, int64_t now);
