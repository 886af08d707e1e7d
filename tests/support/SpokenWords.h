// Reading speech back: the numbers said in a list of clip names, for tests that compare
// what is said with what the board shows.
#pragma once
#include <string>
#include <vector>

#include "speech/SpeechRules.h"

namespace test {

// The numbers said in `words` ("two thousand and fifteen" -> 2015), in order; a pause
// (",") or any other word ends a number, as does a piece that cannot continue it
// ("three" "five" are two numbers).
std::vector<int> spokenNumbers(const std::vector<std::string>& words);

// The numbers said in `words` in the language of `rules`: each longest run of pieces that
// the rules say some number 0 ... 99999 with.
std::vector<int> spokenNumbersIn(const SpeechRules& rules, const std::vector<std::string>& words);

// The clip names of a speech request's text ("what_is eight plus, ..." -> words, with
// "," for each pause).
std::vector<std::string> spokenWords(const std::string& text);

}  // namespace test
