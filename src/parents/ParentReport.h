// What the parents' corner reports about one child: the stars of every chapter, and from
// the answer history of the last 30 days the accuracy and average time per question kind,
// the days played and the kinds most often missed. Computed here, drawn by ReportLayer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/AnswerHistory.h"
#include "data/UserData.h"

constexpr int kReportDays = 30;
constexpr int kReportMissedKinds = 5;

struct GradeStars {
    int grade = 1;
    std::vector<int> stars;  // best stars of each chapter (timed or calm, the better), chapter 1 first
    int total = 0;
};

struct ParentReport {
    int profile = 1;
    std::vector<GradeStars> grades;
    std::vector<KindSummary> kinds;        // last kReportDays days, most answered first
    int daysPlayed = 0;                    // of the last kReportDays days
    std::vector<KindMisses> mostMissed;    // last kReportDays days, at most kReportMissedKinds
    int answers = 0;                       // ever
};

// `progress` is the child's stored progress (g_progressOf); `now` and `utcOffset` (seconds
// east of UTC) place the 30 days in the family's calendar.
ParentReport g_makeParentReport(const AnswerHistory& history, const UserData& progress, int profile,
                                int64_t now, int64_t utcOffset);

// The local clock's offset from UTC at `now`, in seconds.
int64_t g_localUtcOffset(int64_t now);

// A question kind as a parent reads it: the title of the first chapter that asks it
// ("MuldivQuestion" -> "Multiply"), "Puzzles" for the crossword; else the kind itself.
std::string g_kindTitle(const std::string& kind);
