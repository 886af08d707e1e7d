#include "questions/SkillPieces.h"

#include <algorithm>

#include "common/StringDictionary.h"

std::string g_fillInText(const std::string& key, const std::vector<std::string>& values) {
    std::string text = g_getString(key);
    size_t from = 0;
    for (const std::string& value : values) {
        size_t at = text.find("{}", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

std::vector<int> g_optionsFromMistakes(int answer, const std::vector<int>& mistakes) {
    std::vector<int> values = {answer};
    auto take = [&](int v) {
        if (values.size() < 4 && v >= 0 && std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
    };
    for (int v : mistakes) take(v);
    for (int step = 1; values.size() < 4; ++step) take(answer + step);
    return values;
}

std::string g_keyOfNumbers(const std::vector<int>& numbers) {
    std::string key;
    for (int n : numbers) key += (key.empty() ? "" : ",") + std::to_string(n);
    return key;
}

int g_skillFruit(int kind) {
    static constexpr int kFruits[kSkillFruitKinds] = {0, 4, 5, 6, 1};
    return kFruits[kind >= 0 && kind < kSkillFruitKinds ? kind : 0];
}
