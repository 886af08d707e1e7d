// Four texts on the four-button layout in shuffled slots: the texts are made in their
// given order, going to the slots [0..3] shuffled with g_shuffle, size 36; the button of
// texts[rightIndex] is the right one. Ends by making the option container.
#pragma once
#include <string>
#include <vector>

class Question;

void buildShuffledTextOptions(Question* question, const std::vector<std::string>& texts, int rightIndex);
