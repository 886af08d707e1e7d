// "Print a worksheet" in the parents' corner (from a child's report, behind the gate): a
// chapter, or what this child missed most lately, in a section; ten or twenty questions;
// with or without the answer key. Saved as a PDF in the documents folder on the desktop,
// offered as a download in the browser; the line at the bottom says where it went.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "parents/ParentButton.h"
#include "scene/Layer.h"
#include "ui/Menu.h"
#include "worksheet/SheetQuestions.h"
#include "worksheet/WorksheetFile.h"

class WorksheetLayer : public eng::Layer {
public:
    static eng::Ptr<WorksheetLayer> create(int profileId);
    explicit WorksheetLayer(int profileId) : profile_(profileId) {}
    bool init();
    void onExit() override;

    void chooseMissed(bool missed);
    void chooseSection(int grade);
    void stepChapter(int by);  // wraps round the section's chapters
    void choosePages(int pages);
    void flipKey();
    void save();

    const std::string& status() const { return statusText_; }
    bool making() const { return making_; }  // a sheet is being made over frames
    int chapter() const { return chapter_; }

    static constexpr int kChapterModeTag = 3501, kMissedModeTag = 3502;
    static constexpr int kFirstSectionTag = 3511;  // + section - 1
    static constexpr int kChapterDownTag = 3521, kChapterUpTag = 3522;
    static constexpr int kFirstPagesTag = 3531;    // + pages - 1
    static constexpr int kKeyTag = 3541, kSaveTag = 3551;

private:
    void show();
    void setStatus(const std::string& text);
    void startMaking(const WorksheetOrder& order, int64_t now);
    void makeStep();
    void makeOneStep();
    // Ends the making: `why` it failed, or the file name it was `downloaded` as.
    void stopMaking(const std::string& why, const std::string& downloaded);

    static constexpr const char* kMakingKey = "makeWorksheet";

    int profile_;
    bool missed_ = false;
    int grade_ = 1, chapter_ = 1, pages_ = 1;
    bool key_ = true;
    std::string statusText_;
    bool making_ = false, inStep_ = false, needsWriter_ = false, needsChineseFace_ = false, questionPut_ = false;
    WorksheetOrder order_;
    SheetRequest request_;
    std::unique_ptr<SheetMaker> maker_;
    eng::Ptr<ParentButton> mode_[2], sections_[3], pagesButtons_[2], keyButton_, down_, up_;
    eng::Ptr<eng::Node> chapterWord_, status_;
};
