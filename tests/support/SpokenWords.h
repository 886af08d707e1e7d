// Reading speech back: the numbers said in a list of clip names, for tests that compare
// what is said with what the board shows.
#pragma once
#include <string>
#include <vector>

#include "speech/SpeechRules.h"

namespace test {

// The numbers said in English `words` ("2" "thousand" "and" "15" -> 2015; the year "20" "20"
// -> 2020), in order; a pause (",") or any other word ends a number, as does a piece that
// cannot continue it ("3" "5" are two numbers).
std::vector<int> spokenNumbers(const std::vector<std::string>& words);

// The numbers said in `words` in the language of `rules`: each longest run of pieces that
// the rules say some number 0 ... 99999 with.
std::vector<int> spokenNumbersIn(const SpeechRules& rules, const std::vector<std::string>& words);

// The numbers a board's label writes as a child hears them said, in order: the "00" of a
// clock time on the hour is its "o'clock", not a number; a price's whole part and part (of
// a hundred) are said as their coins: none of a part that is zero ("0,85 €" is 85 cents);
// a Chinese price is written as it is said ("2元5角" is 2 yuan 5 jiao). A time at half
// past ("3:30", "3 h 30") is said "half past three", and in German "halb vier".
std::vector<int> numbersAsSaid(const std::string& label, const std::string& language);

// The clip names of a speech request's text ("what_is eight plus, ..." -> words, with
// "," for each pause).
std::vector<std::string> spokenWords(const std::string& text);

}  // namespace test
