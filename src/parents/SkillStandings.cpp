#include "parents/SkillStandings.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/StringDictionary.h"
#include "data/UserData.h"
#include "quiz/Curriculum.h"
#include "quiz/Standards.h"

namespace {
// Enough of the newest first tries of the section to find every skill's last twenty.
constexpr int kFirstTriesRead = 5000;

using KindForm = std::pair<std::string, int>;

int formOf(const CurriculumRow& row) { return row.kind == ArgumentKind::Constant ? row.value : -1; }

std::set<KindForm> kindFormsOf(int chapter) {
    std::set<KindForm> out;
    for (const CurriculumRow& row : g_curriculumRows(kSkillsGrade, chapter)) out.insert({row.className, formOf(row)});
    return out;
}

// A review asks a little of many skills: no row of it asks more than two questions.
bool isReview(int chapter) {
    const std::vector<CurriculumRow> rows = g_curriculumRows(kSkillsGrade, chapter);
    return rows.size() > 1 && std::all_of(rows.begin(), rows.end(), [](const CurriculumRow& r) { return r.count <= 2; });
}

std::string yearOf(const std::string& england) {
    return england.size() >= 2 && england[0] == 'Y' ? england.substr(0, england.find(' ')) : std::string();
}
}  // namespace

SkillState g_skillState(const std::vector<bool>& tries) {
    if (tries.empty()) return SkillState::NotStarted;
    if (static_cast<int>(tries.size()) < kMasteryAnswers) return SkillState::Practising;
    const int right = static_cast<int>(std::count(tries.begin(), tries.begin() + kMasteryAnswers, true));
    return right >= kMasteryShare * kMasteryAnswers ? SkillState::Mastered : SkillState::Practising;
}

const char* g_skillStateKey(SkillState state) {
    switch (state) {
        case SkillState::Mastered: return "word_skill_mastered";
        case SkillState::Practising: return "word_skill_practising";
        default: return "word_skill_not_started";
    }
}

std::vector<SkillStanding> g_skillStandings(const AnswerHistory& history, int profile) {
    const int chapters = g_chaptersInGrade(kSkillsGrade);
    std::vector<std::set<KindForm>> asked(size_t(chapters) + 1);
    for (int c = 1; c <= chapters; ++c) asked[size_t(c)] = kindFormsOf(c);
    const std::vector<FirstTry> tries = history.latestFirstTries(profile, kSkillsGrade, kFirstTriesRead);
    const std::vector<std::string>& order = g_commonCoreK2();

    std::vector<SkillStanding> out;
    for (int c = 1; c <= chapters; ++c) {
        if (isReview(c)) continue;
        SkillStanding skill;
        skill.chapter = c;
        skill.title = g_getString("question_title_" + std::to_string(kSkillsGrade) + "_" + std::to_string(c));
        for (const StandardLink& link : g_chapterStandards(kSkillsGrade, c))
            if (link.practice == Practice::Fully) skill.codes.push_back(link.code);
        std::sort(skill.codes.begin(), skill.codes.end(), [&](const std::string& a, const std::string& b) {
            return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
        });
        for (const auto& [kind, form] : asked[size_t(c)]) {
            if (std::find(skill.kinds.begin(), skill.kinds.end(), kind) == skill.kinds.end()) skill.kinds.push_back(kind);
            if (const KindStandards* entry = g_findKindStandards(kind, form); entry && skill.englandYear.empty())
                skill.englandYear = yearOf(entry->england);
        }
        // The chapters whose answers count: this one, the reviews asking one of its kinds
        // in one of its forms, and practice rounds (chapter 0).
        std::set<int> counted{0, c};
        for (int other = 1; other <= chapters; ++other)
            for (const KindForm& kf : asked[size_t(other)])
                if (asked[size_t(c)].count(kf)) counted.insert(other);
        std::vector<bool> mine;
        for (const FirstTry& t : tries) {
            if (static_cast<int>(mine.size()) == kMasteryAnswers) break;
            if (counted.count(t.chapter) &&
                std::find(skill.kinds.begin(), skill.kinds.end(), t.kind) != skill.kinds.end())
                mine.push_back(t.correct);
        }
        skill.answered = static_cast<int>(mine.size());
        skill.right = static_cast<int>(std::count(mine.begin(), mine.end(), true));
        skill.state = g_skillState(mine);
        out.push_back(std::move(skill));
    }
    return out;
}
