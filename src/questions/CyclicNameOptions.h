// The option set of the weekday and animal-year questions: the standard builder's run of
// four values around the answer, wrapped into a cycle (weekdays 1..7, signs 0..11), each
// button showing the name of its value instead of the number.
#pragma once
#include <functional>
#include <string>

class Question;

// The value wrapped into first .. first + length - 1 (so with 1..7, 0 is 7 and 8 is 1).
int wrapIntoCycle(int value, int first, int length);

// k = lrand48() % 3 picks the run as the standard builder does, the slots [0..3] are
// shuffled with g_shuffle, and the four buttons of layout 4 get nameOf(value) at size 36.
void buildCyclicNameOptions(Question* question, int answer, int first, int length,
                            const std::function<std::string(int)>& nameOf);
