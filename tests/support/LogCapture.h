// Collects the log lines written while it lives, so a test can check what was said.
#pragma once
#include <string>
#include <vector>

#include "base/Log.h"

namespace test {

class LogCapture {
public:
    LogCapture() {
        previous_ = eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
            lines_.push_back({level, line});
        });
    }
    ~LogCapture() { eng::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        eng::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

    // True when some line of the given level contains every one of the words.
    bool said(eng::LogLevel level, std::initializer_list<const char*> words) const {
        for (const Line& line : lines_) {
            if (line.level != level) continue;
            bool all = true;
            for (const char* w : words) all = all && line.text.find(w) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    int count(eng::LogLevel level) const {
        int n = 0;
        for (const Line& line : lines_) n += line.level == level;
        return n;
    }

private:
    std::vector<Line> lines_;
    eng::LogSink previous_;
};

}  // namespace test
