#include "questions/AddSubMulDivQuestion.h"

#include "common/StringDictionary.h"
#include "questions/FitText.h"
#include "questions/QuestionPanel.h"
#include "questions/RandomBelow.h"
#include "quiz/Curriculum.h"
#include "quiz/OptionBuilders.h"

namespace {
REGISTER_QUESTION_CLASS(AddSubMulDivQuestion);

// A number drawn as `low` + lrand48() % `count` into place `place` (0..4).
struct DrawnNumber {
    int place, low, count;
};

// One template: its operators, the place of the divisor (1..5, drawn first) whose dividend
// stands just before it as divisor x (1..4), and the other three numbers in draw order.
struct ExpressionTemplate {
    const char* operators;
    int divisorPlace;
    DrawnNumber others[3];
};

constexpr ExpressionTemplate kTemplates[] = {
    {"+-*/", 4, {{2, 3, 5}, {1, 3, 5}, {0, 1, 10}}},
    {"+*-/", 4, {{2, 3, 7}, {1, 3, 7}, {0, 1, 10}}},
    {"/-*+", 1, {{2, 3, 7}, {3, 3, 7}, {4, 1, 10}}},
    {"-*/+", 3, {{0, 3, 7}, {1, 3, 7}, {4, 1, 10}}},
    {"*+/-", 3, {{0, 3, 7}, {1, 3, 7}, {4, 1, 10}}},
};
constexpr int kTemplateCount = sizeof kTemplates / sizeof kTemplates[0];

// The value with "*" and "/" before "+" and "-", each from left to right.
int evaluate(const std::array<int, 5>& numbers, const std::string& operators) {
    int total = 0, sign = 1, term = numbers[0];
    for (size_t i = 0; i < operators.size(); ++i) {
        int next = numbers[i + 1];
        char op = operators[i];
        if (op == '*') term *= next;
        else if (op == '/') term /= next;
        else {
            total += sign * term;
            sign = op == '-' ? -1 : 1;
            term = next;
        }
    }
    return total + sign * term;
}
}  // namespace

AddSubMulDivQuestion::AddSubMulDivQuestion(Chapter* chapter)
    : Question(chapter), mulSign(g_getString("question_title_mul")), divSign(g_getString("question_title_div")) {}

void AddSubMulDivQuestion::createData() {
    const ExpressionTemplate& chosen = kTemplates[randomBelow(kTemplateCount)];
    operators = chosen.operators;
    int divisor = 1 + randomBelow(5);
    numbers[chosen.divisorPlace] = divisor;
    numbers[chosen.divisorPlace - 1] = divisor * (1 + randomBelow(4));
    for (const DrawnNumber& other : chosen.others) numbers[other.place] = other.low + randomBelow(other.count);
    answer = evaluate(numbers, operators);
}

void AddSubMulDivQuestion::draw() {
    auto panel = addQuestionPanel(this);
    std::string signs[4];
    for (int i = 0; i < 4; ++i) {
        char op = operators[i];
        signs[i] = op == '*' ? mulSign : op == '/' ? divSign : std::string(1, op);
    }
    std::string text = formatText("%d %s %d %s %d %s %d %s %d", numbers[0], signs[0].c_str(), numbers[1],
                                  signs[1].c_str(), numbers[2], signs[2].c_str(), numbers[3], signs[3].c_str(),
                                  numbers[4]);
    addMiddleLine(panel.get(), text, 70);
}

Utterance AddSubMulDivQuestion::spoken() const {
    std::string text = std::to_string(numbers[0]);
    for (int i = 0; i < 4 && i < static_cast<int>(operators.size()); ++i)
        text += std::string(" ") + operators[i] + " " + std::to_string(numbers[i + 1]);
    return Utterance().expression(text);
}

void AddSubMulDivQuestion::createOptions() { buildStandardOptions(this, answer); }
