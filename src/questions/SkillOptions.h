// Four answer buttons from a right answer and wrong answers in the order of how likely a
// child is to give them: the first three wrong texts that differ from the right one and
// from each other are kept, the four shuffled into the slots of the four-button layout.
// The caller lists enough wrong texts (at least three distinct ones) for every draw.
#pragma once
#include <string>
#include <vector>

class Question;

// The four texts kept, the right one first (for the tests and the speech).
std::vector<std::string> g_pickFourOptions(const std::string& right, const std::vector<std::string>& wrong);

void buildSkillTextOptions(Question* question, const std::string& right, const std::vector<std::string>& wrong);
