#include "parents/GateTask.h"

#include <cstdlib>

#include "common/StringDictionary.h"

GateTask g_nextGateTask(const GateTask& previous) {
    GateTask task;
    do {
        task.small = kGateSmallFactorMin + static_cast<int>(lrand48() % (kGateSmallFactorMax - kGateSmallFactorMin + 1));
        task.large = kGateLargeFactorMin + static_cast<int>(lrand48() % (kGateLargeFactorMax - kGateLargeFactorMin + 1));
    } while (task == previous);
    return task;
}

namespace {
void replaceFirst(std::string& text, const std::string& mark, const std::string& with) {
    size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), with);
}
}  // namespace

std::string g_gateQuestion(const GateTask& task) {
    std::string question = g_getString("word_gate_question");
    replaceFirst(question, "{1}", g_getString("word_number_" + std::to_string(task.small)));
    replaceFirst(question, "{2}", g_getString("word_number_" + std::to_string(task.large)));
    return question;
}
