// Every equation a level may use, indexed by the numbers it shows, so that a new line
// can be matched to the numbers already on the board where it crosses other lines.
#pragma once
#include <map>
#include <vector>

#include "DeterministicRandom.h"
#include "Equation.h"
#include "LevelPlan.h"

struct FixedNumber {
    int tokenIndex;
    int value;
};

class EquationPool {
public:
    EquationPool(const LevelPlan& plan, DeterministicRandom& random);

    // A random equation of `tokenCount` tokens in the given form showing the fixed
    // numbers at their token places; false when there is none.
    bool pick(int tokenCount, bool resultFirst, const std::vector<FixedNumber>& fixed,
              DeterministicRandom& random, Equation& out) const;

private:
    struct Group {
        std::vector<Equation> equations;
        std::map<std::pair<int, int>, std::vector<int>> bySlotValue;  // (slot, value) -> indexes
        double weight = 1;
    };

    void addTwoOperandGroups(const LevelPlan& plan);
    void addThreeOperandGroup(const LevelPlan& plan, DeterministicRandom& random);
    void index(Group& group);
    bool pickFrom(const Group& group, bool resultFirst, const std::vector<FixedNumber>& fixed,
                  DeterministicRandom& random, Equation& out) const;

    std::vector<Group> twoOperandGroups_;  // one per operator, weighted
    Group threeOperands_;
};
