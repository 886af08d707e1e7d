// What a child can do in the skills section, skill by skill, for the parents' report: each
// chapter that teaches a skill (the reviews are left out) with the school standards it
// practises fully (Common Core codes) and England's year, and how far the child has come:
//
//   not started  no question of the skill answered yet;
//   mastered     at least kMasteryAnswers questions answered, and of the last
//                kMasteryAnswers at least kMasteryShare right at the first try;
//   practising   anything between.
//
// A skill's questions are the first tries of its chapter's question kinds asked in that
// chapter, in a review that asks the same kind and form, or in a practice round (which
// draws every form of a kind).
#pragma once
#include <string>
#include <vector>

#include "data/AnswerHistory.h"

constexpr int kMasteryAnswers = 20;
constexpr double kMasteryShare = 0.85;

enum class SkillState { NotStarted, Practising, Mastered };

struct SkillStanding {
    int chapter = 0;                  // of the skills section
    std::string title;                // the chapter's title, in the game's language
    std::vector<std::string> codes;   // the standards practised fully, in the standards' order
    std::string englandYear;          // "Y1", "Y2"; "" when no year's programme has it
    std::vector<std::string> kinds;   // the question classes it asks
    int answered = 0;                 // first tries counted (at most kMasteryAnswers)
    int right = 0;                    // of them right
    SkillState state = SkillState::NotStarted;
};

// The rule above, from a skill's first tries, newest first.
SkillState g_skillState(const std::vector<bool>& firstTriesNewestFirst);

// Every skill of the skills section for `profile`, in the section's order.
std::vector<SkillStanding> g_skillStandings(const AnswerHistory& history, int profile);

// The text key of a state ("word_skill_mastered" ...).
const char* g_skillStateKey(SkillState state);
