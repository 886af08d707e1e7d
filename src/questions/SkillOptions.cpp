#include "questions/SkillOptions.h"

#include <algorithm>

#include "base/Log.h"
#include "questions/ShuffledTextOptions.h"

std::vector<std::string> g_pickFourOptions(const std::string& right, const std::vector<std::string>& wrong) {
    std::vector<std::string> kept{right};
    for (const std::string& w : wrong) {
        if (kept.size() == 4) break;
        if (!w.empty() && std::find(kept.begin(), kept.end(), w) == kept.end()) kept.push_back(w);
    }
    if (kept.size() < 4) eng::logError("a skill question found only " + std::to_string(kept.size()) + " options for " + right);
    while (kept.size() < 4) kept.push_back(std::string(kept.size(), '?'));
    return kept;
}

void buildSkillTextOptions(Question* question, const std::string& right, const std::vector<std::string>& wrong) {
    buildShuffledTextOptions(question, g_pickFourOptions(right, wrong), 0);
}
