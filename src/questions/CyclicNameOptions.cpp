#include "questions/CyclicNameOptions.h"

#include <vector>

#include "questions/RandomBelow.h"
#include "questions/ShuffledTextOptions.h"
#include "quiz/OptionBuilders.h"

int wrapIntoCycle(int value, int first, int length) {
    int offset = (value - first) % length;
    return first + (offset < 0 ? offset + length : offset);
}

void buildCyclicNameOptions(Question* question, int answer, int first, int length,
                            const std::function<std::string(int)>& nameOf) {
    std::vector<int> run = standardOptionValues(answer, randomBelow(3));
    std::vector<std::string> names;
    int rightIndex = 0;
    for (int i = 0; i < 4; ++i) {
        if (run[i] == answer) rightIndex = i;
        names.push_back(nameOf(wrapIntoCycle(run[i], first, length)));
    }
    buildShuffledTextOptions(question, names, rightIndex);
}
