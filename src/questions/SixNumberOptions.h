// The six-number option set: one button per number in two rows of three (layout 6), the
// numbers in their given order going to shuffled slots; the button showing `answer` is right.
#pragma once
#include <vector>

class Question;

void buildSixNumberOptions(Question* question, const std::vector<int>& numbers, int answer);
