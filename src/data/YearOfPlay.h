// A year of daily play of one child, to measure the parents' report on: answers spread
// evenly over the 365 days before `now` (100,000 are about 270 a day), over 44 kinds,
// four in five right. The desktop benchmark and the browser's measuring hook both use it,
// so the two figures are of the same data and the same queries.
#pragma once
#include <cstdint>
#include <string>

#include "data/AnswerHistory.h"

constexpr int kYearOfPlayAnswers = 100000;

// Writes the answers into the history database at `path` (made with the history's schema
// when missing), in one transaction. The same answers every time (srand48(7)).
bool g_writeYearOfPlay(const std::string& path, int profile, int answers, int64_t now);

// What the report asks the history for (the last 30 local days per kind, the kinds most
// missed, the days played, the answers ever); returns the rows read, so no call can be
// left out.
int g_runReportQueries(const AnswerHistory& history, int profile, int64_t now);
