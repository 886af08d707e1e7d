#include "parents/HistoryExportJob.h"

#include <algorithm>
#include <filesystem>

#include "base/Log.h"
#include "data/CsvField.h"
#include "parents/HistoryExport.h"
#include "storage/UserDownload.h"

namespace fs = std::filesystem;

std::unique_ptr<HistoryExportJob> HistoryExportJob::toFolder(const AnswerHistory& history, int profile, int64_t now,
                                                             const std::string& folder) {
    if (folder.empty()) {
        eng::logWarning("history export: no documents folder is known");
        return nullptr;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    std::unique_ptr<HistoryExportJob> job(new HistoryExportJob(profile, history.answerCount(profile)));
    job->targetPath_ = (fs::path(folder) / g_exportFileName(profile, now)).string();
    job->partPath_ = job->targetPath_ + ".part";
    job->file_ = std::fopen(job->partPath_.c_str(), "wb");
    if (!job->file_) {
        eng::logWarning("history export: cannot write " + job->partPath_);
        return nullptr;
    }
    if (!job->write(std::string(kCsvByteOrderMark) + AnswerHistory::kCsvHeader)) return nullptr;
    return job;
}

std::unique_ptr<HistoryExportJob> HistoryExportJob::toDownload(const AnswerHistory& history, int profile,
                                                               int64_t now) {
    if (!eng::downloadsOffered() || !eng::beginDownload()) return nullptr;
    std::unique_ptr<HistoryExportJob> job(new HistoryExportJob(profile, history.answerCount(profile)));
    job->downloadName_ = g_exportFileName(profile, now);
    if (!job->write(std::string(kCsvByteOrderMark) + AnswerHistory::kCsvHeader)) return nullptr;
    return job;
}

HistoryExportJob::~HistoryExportJob() {
    if (!finished_) abandon();
}

bool HistoryExportJob::write(const std::string& bytes) {
    if (file_) return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    return eng::appendToDownload(bytes);
}

bool HistoryExportJob::step(const AnswerHistory& history, int rows) {
    if (finished_) return false;
    page_.clear();
    const int read = history.appendCsvRows(profile_, cursor_, rows, page_);
    if (read > 0 && !write(page_)) {
        eng::logWarning("history export: cannot write " + (file_ ? partPath_ : downloadName_));
        abandon();
        finished_ = true;
        return false;
    }
    written_ += read;
    if (read == 0) finish();
    return !finished_;
}

float HistoryExportJob::progress() const {
    if (finished_) return 1;
    // Answers given since the start are exported too, so the count may pass the total.
    return total_ > 0 ? std::min(1.0f, static_cast<float>(written_) / static_cast<float>(total_)) : 0;
}

void HistoryExportJob::finish() {
    finished_ = true;
    if (!file_) {
        if (eng::finishDownload(downloadName_, "text/csv")) result_ = downloadName_;
        else eng::logWarning("history export: the download " + downloadName_ + " could not be offered");
        return;
    }
    const bool flushed = std::fflush(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code error;
    if (!flushed || !closed) {
        eng::logWarning("history export: cannot write " + partPath_);
        fs::remove(partPath_, error);
        return;
    }
    fs::rename(partPath_, targetPath_, error);
    if (error) {
        eng::logWarning("history export: cannot write " + targetPath_ + ": " + error.message());
        fs::remove(partPath_, error);
        return;
    }
    eng::logInfo("history export: wrote " + targetPath_ + " (" + std::to_string(written_) + " answers)");
    result_ = targetPath_;
}

void HistoryExportJob::abandon() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code error;
        fs::remove(partPath_, error);
    } else if (!downloadName_.empty()) {
        eng::abandonDownload();
    }
}
