// Logging: one line per message to standard error, with a level. Tests can capture the
// lines and can turn on the strict asset mode, in which a missing picture, frame, text
// key or sound counts as a failure (see assetProblemCount).
#pragma once
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

void logLine(LogLevel level, const std::string& message);
inline void logInfo(const std::string& m) { logLine(LogLevel::Info, m); }
inline void logWarning(const std::string& m) { logLine(LogLevel::Warning, m); }
inline void logError(const std::string& m) { logLine(LogLevel::Error, m); }

// Replaces where log lines go (nullptr restores standard error). Returns the old sink.
using LogSink = std::function<void(LogLevel, const std::string&)>;
LogSink setLogSink(LogSink sink);

// A missing asset is logged once per name, and counted.
void reportMissingAsset(const std::string& kind, const std::string& name);
int assetProblemCount();
void resetAssetProblems();

}  // namespace eng
