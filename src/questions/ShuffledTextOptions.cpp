#include "questions/ShuffledTextOptions.h"

#include "common/Random.h"
#include "quiz/OptionBuilders.h"

void buildShuffledTextOptions(Question* question, const std::vector<std::string>& texts, int rightIndex) {
    int slots[4] = {0, 1, 2, 3};
    g_shuffle(slots, 4);
    buildTextOptions(question, texts, {slots[0], slots[1], slots[2], slots[3]}, rightIndex, 4);
}
