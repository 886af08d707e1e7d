// A CSV export of one child's answers spread over frames, so a history of years never
// holds a frame: each step() appends the next page of rows to the file being written
// (or, in the browser, to the download being gathered), and only a page is ever in the
// program's memory. The file appears under its name only when it is whole; an export
// abandoned halfway (the screen left, the job dropped) leaves nothing behind.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "data/AnswerHistory.h"

class HistoryExportJob {
public:
    // Rows a frame writes: a few milliseconds on a slow machine (tests/bench).
    static constexpr int kRowsPerStep = 2000;

    // Into `folder` (made when missing) as g_exportFileName() names it; null (logged) when
    // the file cannot be started there.
    static std::unique_ptr<HistoryExportJob> toFolder(const AnswerHistory& history, int profile, int64_t now,
                                                      const std::string& folder);
    // As a browser download under g_exportFileName(); null where there are no downloads.
    static std::unique_ptr<HistoryExportJob> toDownload(const AnswerHistory& history, int profile, int64_t now);
    ~HistoryExportJob();

    // Writes up to `rows` more rows of `history` (the one the job was made with); false
    // once the export is over, whole or failed (see result()).
    bool step(const AnswerHistory& history, int rows = kRowsPerStep);
    bool finished() const { return finished_; }
    // The share written so far, 0 to 1.
    float progress() const;
    // Once finished: the path written (the file's name for a download), or nullopt
    // (logged) when it failed.
    const std::optional<std::string>& result() const { return result_; }

private:
    HistoryExportJob(int profile, int total) : profile_(profile), total_(total) {}
    bool write(const std::string& bytes);
    void finish();
    void abandon();

    int profile_;
    int total_;
    int written_ = 0;
    AnswerHistory::CsvCursor cursor_;
    std::string page_;
    bool finished_ = false;
    std::optional<std::string> result_;
    // The file being written, or the download's name.
    std::FILE* file_ = nullptr;
    std::string partPath_, targetPath_;
    std::string downloadName_;
};
