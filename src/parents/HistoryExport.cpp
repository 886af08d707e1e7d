#include "parents/HistoryExport.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/Log.h"
#include "data/CsvField.h"
#include "parents/HistoryExportJob.h"

namespace fs = std::filesystem;

namespace {
// The documents line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string fromUserDirs(const std::string& configHome, const std::string& home) {
    std::ifstream in(configHome + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return {};
}
}  // namespace

std::string g_documentsFolder(const EnvironmentLookup& env) {
    const char* documents = env("XDG_DOCUMENTS_DIR");
    if (documents && documents[0] == '/') return documents;
    const char* homeVar = env("HOME");
    std::string home = homeVar && homeVar[0] == '/' ? homeVar : "";
    const char* configVar = env("XDG_CONFIG_HOME");
    std::string config = configVar && configVar[0] == '/' ? configVar : home.empty() ? "" : home + "/.config";
    if (!config.empty()) {
        std::string named = fromUserDirs(config, home);
        if (!named.empty()) return named;
    }
    return home.empty() ? std::string() : home + "/Documents";
}

std::string g_historyCsvFile(const AnswerHistory& history, int profile) {
    return kCsvByteOrderMark + history.exportCsv(profile);
}

std::string g_exportFileName(int profile, int64_t now) {
    std::time_t t = static_cast<std::time_t>(now);
    std::tm day{};  // the family's own date, as the report counts days
    if (!localtime_r(&t, &day)) gmtime_r(&t, &day);
    char name[64];
    std::snprintf(name, sizeof name, "tamu-child%d-%04d-%02d-%02d.csv", profile, day.tm_year + 1900, day.tm_mon + 1,
                  day.tm_mday);
    return name;
}

std::optional<std::string> g_exportHistory(const AnswerHistory& history, int profile, int64_t now,
                                           const std::string& folder) {
    std::unique_ptr<HistoryExportJob> job = HistoryExportJob::toFolder(history, profile, now, folder);
    if (!job) return std::nullopt;
    while (job->step(history)) {
    }
    return job->result();
}
