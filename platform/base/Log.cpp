#include "base/Log.h"

#include <cstdio>
#include <set>

namespace eng {
namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
std::set<std::string>& reportedAssets() {
    static std::set<std::string> s;
    return s;
}
int g_assetProblems = 0;
}  // namespace

void logLine(LogLevel level, const std::string& message) {
    if (sink()) {
        sink()(level, message);
        return;
    }
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "tamu %s: %s\n", tag, message.c_str());
}

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void reportMissingAsset(const std::string& kind, const std::string& name) {
    ++g_assetProblems;
    if (reportedAssets().insert(kind + ":" + name).second)
        logWarning("missing " + kind + " \"" + name + "\"");
}

int assetProblemCount() { return g_assetProblems; }
void resetAssetProblems() {
    g_assetProblems = 0;
    reportedAssets().clear();
}

}  // namespace eng
