#include "quiz/PracticeRound.h"

#include "data/UserData.h"
#include "quiz/Curriculum.h"

std::vector<std::string> g_practiceKinds(const AnswerHistory& history, int profile, int grade, int64_t now) {
    std::vector<std::string> kinds;
    if (history.answerCount(profile) < kPracticeMinimumAnswers) return kinds;
    // Every missed kind is asked for: a grade's own kinds may be missed less than another's.
    for (const KindMisses& m : history.mostMissed(profile, now - kPracticeDays * 24 * 3600, 1000)) {
        bool askedHere = false;
        for (int chapter = 1; chapter <= g_chaptersInGrade(grade) && !askedHere; ++chapter)
            for (const CurriculumRow& row : g_curriculumRows(grade, chapter))
                if (m.kind == row.className) askedHere = true;
        if (askedHere) kinds.push_back(m.kind);
        if (static_cast<int>(kinds.size()) == kPracticeKinds) break;
    }
    return kinds;
}
