/*
 * Gathers the equations a level allows and finds one that shows given numbers at given token
 * places. Two-operand equations are enumerated in full, one group per operator, while
 * three-operand ones are sampled at random. Groups are then indexed by slot and value; a pick
 * looks up the first required number there and tests the others on the hits. The caller's random
 * generator feeds both the sampling and the picks, so the order of draws affects the outcome.
 */
#include "EquationPool.h"

#include <set>

#include "crossword/PuzzleValidator.h"

namespace {

constexpr int kThreeOperandSamples = 60000;

bool isMultiplicative(char op) { return op == '*' || op == '/'; }

Equation twoOperands(int a, char op, int b, int result) {
    Equation e;
    e.operands = {a, b, 0};
    e.operators = {op, 0};
    e.operandCount = 2;
    e.result = result;
    return e;
}

}  // namespace

EquationPool::EquationPool(const LevelPlan& plan, DeterministicRandom& random) {
    addTwoOperandGroups(plan);
    // Without seven-token lines the three-operand group stays empty, so a pick for seven tokens
    // returns false, and construction draws nothing from the generator.
    if (plan.sevenTokenChance > 0) addThreeOperandGroup(plan, random);
}

void EquationPool::addTwoOperandGroups(const LevelPlan& plan) {
    const int n = plan.maxNumber;
    const int f = plan.maxFactor;
    Group plus;
    for (int a = 1; a < n; ++a)
        for (int b = 1; a + b <= n; ++b) plus.equations.push_back(twoOperands(a, '+', b, a + b));
    twoOperandGroups_.push_back(std::move(plus));
    if (plan.subtraction) {
        Group minus;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b < a || (plan.zeroResults && b == a); ++b)
                minus.equations.push_back(twoOperands(a, '-', b, a - b));
        twoOperandGroups_.push_back(std::move(minus));
    }
    if (plan.multiplication) {
        Group times;
        times.weight = 0.9;
        for (int a = 2; a <= f; ++a)
            for (int b = 2; b <= f && a * b <= n; ++b) times.equations.push_back(twoOperands(a, '*', b, a * b));
        twoOperandGroups_.push_back(std::move(times));
    }
    if (plan.division) {
        Group divide;
        divide.weight = 0.8;
        // Built from divisor and quotient, so the division is exact: b = 5 and q = 4 give 20/5=4.
        for (int b = 2; b <= f; ++b)
            for (int q = 2; q <= f && b * q <= n; ++q) divide.equations.push_back(twoOperands(b * q, '/', b, q));
        twoOperandGroups_.push_back(std::move(divide));
    }
    // The index stores positions in the equations vector, so it is built only once the groups are
    // filled.
    for (Group& g : twoOperandGroups_) index(g);
}

void EquationPool::addThreeOperandGroup(const LevelPlan& plan, DeterministicRandom& random) {
    std::vector<char> ops{'+'};
    if (plan.subtraction) ops.push_back('-');
    if (plan.multiplication) ops.push_back('*');
    if (plan.division) ops.push_back('/');
    const int minResult = plan.zeroResults ? 0 : 1;
    std::set<std::array<int, 6>> seen;
    for (int s = 0; s < kThreeOperandSamples; ++s) {
        Equation e;
        e.operandCount = 3;
        e.operators = {ops[random.below(int(ops.size()))], ops[random.below(int(ops.size()))]};
        for (int i = 0; i < 3; ++i) {
            // An operand next to * or / on either side counts as a factor: in 2+3*4 that is 3 and
            // 4, but not 2.
            bool factor = (i > 0 && isMultiplicative(e.operators[i - 1])) || (i < 2 && isMultiplicative(e.operators[i]));
            e.operands[i] = factor ? random.between(2, plan.maxFactor) : random.between(1, plan.maxNumber / 2);
        }
        // A dividend that stands alone is made a multiple of its divisor; products that
        // are then divided are left to the exactness test.
        for (int i = 0; i < 2; ++i)
            if (e.operators[i] == '/' && (i == 0 || !isMultiplicative(e.operators[i - 1])))
                e.operands[i] = e.operands[i + 1] * random.between(2, plan.maxFactor);

        std::vector<std::string> tokens = e.tokens();  // result 0 for now: only the left side counts
        long long value = 0;
        bool fits = true;
        for (int v : e.operands) fits = fits && v <= plan.maxNumber;
        // With seven tokens, size - 2 is 5, which stops before "=" and the placeholder result.
        if (!fits || !exactEquationValue(tokens, 0, tokens.size() - 2, value)) continue;
        if (value < minResult || value > plan.maxNumber) continue;
        e.result = static_cast<int>(value);
        std::array<int, 6> key{e.operands[0], e.operands[1], e.operands[2], e.operators[0], e.operators[1], e.result};
        // Random samples can repeat; only the first copy is kept, so later picks do not favour
        // repeated equations.
        if (seen.insert(key).second) threeOperands_.equations.push_back(e);
    }
    index(threeOperands_);
}

void EquationPool::index(Group& group) {
    for (int i = 0; i < int(group.equations.size()); ++i) {
        const Equation& e = group.equations[i];
        // Starting at -1 files the equation under its result as well: 12+3=15 goes under (-1, 15),
        // (0, 12) and (1, 3).
        for (int slot = -1; slot < e.operandCount; ++slot)
            group.bySlotValue[{slot, e.numberAtSlot(slot)}].push_back(i);
    }
}

bool EquationPool::pickFrom(const Group& group, bool resultFirst, const std::vector<FixedNumber>& fixed,
                            DeterministicRandom& random, Equation& out) const {
    if (group.equations.empty()) return false;
    // Slots depend only on the operand count and the result's side, which are the same throughout
    // a group, so one equation can translate the token places for all.
    Equation shape = group.equations.front();
    shape.resultFirst = resultFirst;
    std::vector<std::pair<int, int>> wanted;
    for (const FixedNumber& f : fixed) {
        int slot = shape.slotAt(f.tokenIndex);
        if (slot == -2) return false;
        wanted.push_back({slot, f.value});
    }
    if (wanted.empty()) {
        out = group.equations[random.below(int(group.equations.size()))];
    } else {
        auto first = group.bySlotValue.find(wanted.front());
        if (first == group.bySlotValue.end()) return false;
        std::vector<int> matches;
        for (int i : first->second) {
            bool all = true;
            for (const auto& [slot, value] : wanted) all = all && group.equations[i].numberAtSlot(slot) == value;
            if (all) matches.push_back(i);
        }
        if (matches.empty()) return false;
        out = group.equations[matches[random.below(int(matches.size()))]];
    }
    // Stored equations are result-last, so the requested form is set on the copy handed out.
    out.resultFirst = resultFirst;
    return true;
}

bool EquationPool::pick(int tokenCount, bool resultFirst, const std::vector<FixedNumber>& fixed,
                        DeterministicRandom& random, Equation& out) const {
    if (tokenCount == 7) return pickFrom(threeOperands_, resultFirst, fixed, random, out);
    std::vector<std::pair<double, Equation>> options;
    // Each group offers at most one match before the weights decide, so an operator with few
    // matches is not drowned out by one with many.
    for (const Group& g : twoOperandGroups_) {
        Equation e;
        if (pickFrom(g, resultFirst, fixed, random, e)) options.push_back({g.weight, e});
    }
    if (options.empty()) return false;
    double total = 0;
    for (const auto& o : options) total += o.first;
    double r = static_cast<double>(random.next() >> 11) * 0x1.0p-53 * total;
    // If all four groups offer, the total is 3.7; r = 2.5 loses 1 for plus and 1 for minus, and
    // the remaining 0.5 is below 0.9, so multiplication wins.
    for (const auto& o : options) {
        if (r < o.first) {
            out = o.second;
            return true;
        }
        r -= o.first;
    }
    // Rounding in the subtractions could carry r past the last weight; the last offer then stands.
    out = options.back().second;
    return true;
}
