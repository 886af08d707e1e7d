#include "parents/ParentReport.h"

#include <algorithm>
#include <ctime>

#include "common/StringDictionary.h"
#include "quiz/Curriculum.h"

ParentReport g_makeParentReport(const AnswerHistory& history, const UserData& progress, int profile, int64_t now,
                                int64_t utcOffset) {
    ParentReport report;
    report.profile = profile;
    for (size_t g = 0; g < progress.stages.size(); ++g) {
        GradeStars grade;
        grade.grade = static_cast<int>(g) + 1;
        for (const ChapterProgress& chapter : progress.stages[g].chapters) {
            int stars = std::max(chapter.starNum, chapter.calmStars);
            grade.stars.push_back(stars);
            grade.total += stars;
        }
        report.grades.push_back(std::move(grade));
    }
    // From the start of the local day 29 days ago, so "30 days" are 30 calendar days.
    const int64_t day = 24 * 3600;
    const int64_t localToday = (now + utcOffset) / day * day - utcOffset;
    const int64_t since = localToday - (kReportDays - 1) * day;
    report.kinds = history.summaryByKind(profile, since);
    report.daysPlayed = history.daysPlayed(profile, since, utcOffset);
    report.mostMissed = history.mostMissed(profile, since, kReportMissedKinds);
    report.answers = history.answerCount(profile);
    return report;
}

int64_t g_localUtcOffset(int64_t now) {
    std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

std::string g_kindTitle(const std::string& kind) {
    if (kind == "crossword") return g_getString("word_puzzles");
    for (int grade = 1; grade <= kGradeCount; ++grade)
        for (int chapter = 1; chapter <= g_chaptersInGrade(grade); ++chapter)
            for (const CurriculumRow& row : g_curriculumRows(grade, chapter))
                if (kind == row.className) {
                    const std::string* title =
                        g_findString("question_title_" + std::to_string(grade) + "_" + std::to_string(chapter));
                    return title ? *title : kind;
                }
    return kind;
}
