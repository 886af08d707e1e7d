// The answer history of one child as a CSV file for the family. On the desktop it goes to
// the user's documents folder ($XDG_DOCUMENTS_DIR, else the folder user-dirs.dirs names,
// else ~/Documents) under a fixed name made only of the child's number and the date
// ("tamu-child2-2026-12-24.csv"): nothing typed by anyone takes part in the path.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/AnswerHistory.h"

// Reads an environment variable (getenv, or a table in tests); null when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The documents folder, or "" when neither it nor a home folder is known.
std::string g_documentsFolder(const EnvironmentLookup& env);
// The CSV file of a child's answers as it is handed over: the UTF-8 byte order mark, then
// the history's CSV text.
std::string g_historyCsvFile(const AnswerHistory& history, int profile);
// "tamu-child<profile>-<YYYY-MM-DD>.csv", the date in UTC.
std::string g_exportFileName(int profile, int64_t now);
// Writes the file into `folder` (made when missing) through a temporary file renamed into
// place, all at once (HistoryExportJob spreads it over frames); the path written, or
// nullopt (logged) when it could not be written.
std::optional<std::string> g_exportHistory(const AnswerHistory& history, int profile, int64_t now,
                                           const std::string& folder);
