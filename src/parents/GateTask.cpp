#include "parents/GateTask.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "common/StringDictionary.h"

const std::vector<GateTask>& g_gateTasks() {
    static const std::vector<GateTask> tasks = [] {
        std::map<int, GateTask> byAnswer;
        for (int small = kGateSmallFactorMin; small <= kGateSmallFactorMax; ++small)
            for (int large = std::max(small + 1, kGateLargeFactorMin); large <= kGateLargeFactorMax; ++large)
                byAnswer.emplace(small * large, GateTask{small, large});  // the first pair found stays
        std::vector<GateTask> list;
        for (const auto& [answer, task] : byAnswer) list.push_back(task);
        return list;
    }();
    return tasks;
}

GateTask g_nextGateTask(const GateTask& previous) {
    const std::vector<GateTask>& tasks = g_gateTasks();
    GateTask task;
    do {
        task = tasks[static_cast<size_t>(lrand48()) % tasks.size()];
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
