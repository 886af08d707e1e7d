#include "questions/SixNumberOptions.h"

#include <string>

#include "common/Random.h"
#include "quiz/OptionBuilders.h"
#include "quiz/Question.h"

void buildSixNumberOptions(Question* question, const std::vector<int>& numbers, int answer) {
    clearOptions(question);
    int slots[6] = {0, 1, 2, 3, 4, 5};
    g_shuffle(slots, 6);
    for (size_t i = 0; i < numbers.size() && i < 6; ++i) {
        addTextOption(question, slots[i], 6, std::to_string(numbers[i]));
        if (numbers[i] == answer) question->rightAnswerIndex = slots[i];
    }
    makeOptionContainer(question);
}
