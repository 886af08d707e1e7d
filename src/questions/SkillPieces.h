// Pieces the skills section's questions share: prompts with a number or a word filled in,
// and wrong options picked from a list of children's likely mistakes.
#pragma once
#include <string>
#include <vector>

// The text under `key` with each "{}" replaced by the next of `values`, in order.
std::string g_fillInText(const std::string& key, const std::vector<std::string>& values);

// The answer and three wrong options: the first three of `mistakes` that are not negative,
// not the answer and not already taken, then answer + 1, answer + 2 ... for any still
// missing. The answer comes first.
std::vector<int> g_optionsFromMistakes(int answer, const std::vector<int>& mistakes);

// A question's draw key made of its numbers, "3,0,7" (see Question::drawnKey).
std::string g_keyOfNumbers(const std::vector<int>& numbers);

// The fruit kinds the skills section draws ("sk_fruit%d.png", "sk_graph%d.png"): kind k of
// kSkillFruitKinds is fruit picture g_skillFruit(k) (apple, orange, pear, strawberry,
// banana), shapes a child tells apart at a glance.
constexpr int kSkillFruitKinds = 5;
int g_skillFruit(int kind);
