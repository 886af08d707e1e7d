#include "worksheet/WorksheetLayer.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "base/Clock.h"
#include "base/Log.h"
#include "common/CountedText.h"
#include "common/CreateInitialised.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/Sound.h"
#include "common/StringDictionary.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "parents/HistoryExport.h"
#include "parents/ParentScreen.h"
#include "parents/ReportLayer.h"
#include "data/LanguageChoice.h"
#include "resources/Assets.h"
#include "storage/SiteFile.h"
#include "storage/UserDownload.h"
#include "worksheet/SheetPdf.h"
#include "worksheet/SheetQuestions.h"
#include "worksheet/WorksheetFile.h"

using namespace eng;

namespace {
constexpr float kModeY = 960, kSectionY = 820, kChapterY = 690, kPagesY = 560, kKeyY = 440, kSaveY = 310,
                kStatusY = 170;

}  // namespace

Ptr<WorksheetLayer> WorksheetLayer::create(int profileId) { return g_createInitialised<WorksheetLayer>(profileId); }

bool WorksheetLayer::init() {
    const int id = profile_;
    Menu* menu = g_buildParentScreen(this, g_getString("worksheet_print"), [id] {
        g_playSound("btn_click.mp3");
        g_replaceScreen([=] { return ReportLayer::create(id); }, TransitionKind::Fade);
    });
    for (const Profile& p : g_profiles())
        if (p.id == profile_) {
            g_addAvatar(this, p.avatar, Vec2(70, 1085), 90);
            g_addParentText(this, p.name.empty() ? g_getString("word_parents_no_name") : p.name, Vec2(130, 1085), 44,
                            parentcolors::ink, true, 560);
        }

    auto add = [&](Ptr<ParentButton>& slot, const std::string& text, Size size, Vec2 at, int tag,
                   MenuItem::Callback cb, float textSize = 32) {
        slot = ParentButton::create(text, size, parentcolors::grey, std::move(cb), textSize);
        slot->setPosition(at);
        menu->addItem(slot, 0, tag);
    };
    add(mode_[0], g_getString("worksheet_of_chapter"), Size(320, 96), Vec2(190, kModeY), kChapterModeTag,
        [this](MenuItem*) { chooseMissed(false); });
    add(mode_[1], g_getString("worksheet_of_missed"), Size(320, 96), Vec2(530, kModeY), kMissedModeTag,
        [this](MenuItem*) { chooseMissed(true); });
    for (int s = 0; s < 3; ++s)
        add(sections_[s], g_getString("word_grade" + std::to_string(s + 1)), Size(210, 90),
            Vec2(125 + 235 * static_cast<float>(s), kSectionY), kFirstSectionTag + s,
            [this, s](MenuItem*) { chooseSection(s + 1); });
    add(down_, "\u2212", Size(100, 90), Vec2(70, kChapterY), kChapterDownTag, [this](MenuItem*) { stepChapter(-1); }, 48);
    add(up_, "+", Size(100, 90), Vec2(650, kChapterY), kChapterUpTag, [this](MenuItem*) { stepChapter(1); }, 48);
    for (int p = 0; p < 2; ++p)
        add(pagesButtons_[p], g_countedText("worksheet_questions", 10 * (p + 1)), Size(320, 90),
            Vec2(190 + 340 * static_cast<float>(p), kPagesY), kFirstPagesTag + p,
            [this, p](MenuItem*) { choosePages(p + 1); });
    add(keyButton_, "", Size(420, 90), Vec2(360, kKeyY), kKeyTag, [this](MenuItem*) { flipKey(); });
    Ptr<ParentButton> saveButton;
    add(saveButton, g_getString("worksheet_save"), Size(420, 100), Vec2(360, kSaveY), kSaveTag,
        [this](MenuItem*) { save(); }, 40);
    saveButton->setFill(parentcolors::green);
    show();
    setStatus("");
    return true;
}

void WorksheetLayer::show() {
    mode_[0]->setFill(missed_ ? parentcolors::grey : parentcolors::blue);
    mode_[1]->setFill(missed_ ? parentcolors::blue : parentcolors::grey);
    for (int s = 0; s < 3; ++s) sections_[s]->setFill(grade_ == s + 1 ? parentcolors::blue : parentcolors::grey);
    for (int p = 0; p < 2; ++p) pagesButtons_[p]->setFill(pages_ == p + 1 ? parentcolors::blue : parentcolors::grey);
    keyButton_->setText(g_getString("worksheet_key") + ": " + g_getString(key_ ? "word_parents_on" : "word_parents_off"));
    keyButton_->setFill(key_ ? parentcolors::green : parentcolors::grey);
    // A sheet of what was missed has no chapter: its row stays empty.
    down_->setVisible(!missed_);
    up_->setVisible(!missed_);
    if (chapterWord_) removeChild(chapterWord_.get());
    chapterWord_ = g_addParentText(this, missed_ ? "" : std::to_string(chapter_) + ". " + g_sheetChapterTitle(grade_, chapter_),
                                   Vec2(360, kChapterY), 32, parentcolors::ink, false, 480);
}

void WorksheetLayer::chooseMissed(bool missed) {
    g_playSound("btn_click.mp3");
    missed_ = missed;
    show();
}

void WorksheetLayer::chooseSection(int grade) {
    g_playSound("btn_click.mp3");
    grade_ = grade;
    chapter_ = std::min(chapter_, g_chaptersInGrade(grade_));
    show();
}

void WorksheetLayer::stepChapter(int by) {
    g_playSound("btn_click.mp3");
    const int count = g_chaptersInGrade(grade_);
    chapter_ = ((chapter_ - 1 + by) % count + count) % count + 1;
    show();
}

void WorksheetLayer::choosePages(int pages) {
    g_playSound("btn_click.mp3");
    pages_ = pages;
    show();
}

void WorksheetLayer::flipKey() {
    g_playSound("btn_click.mp3");
    key_ = !key_;
    show();
}

void WorksheetLayer::save() {
    if (making_) return;  // one sheet at a time
    g_playSound("btn_click.mp3");
    // Real time: the seed is new for every sheet, and the last weeks are the family's.
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    WorksheetOrder order;
    order.grade = grade_;
    order.chapter = chapter_;
    order.pages = pages_;
    order.answerKey = key_;
    order.seed = now % 1000000;
    if (missed_) {
        int grade = grade_;
        if (g_missedKindsFor(profile_, grade, now).empty()) {
            setStatus(g_getString("worksheet_nothing_missed"));
            return;
        }
        order.missedProfile = profile_;
    }
    if (downloadsOffered()) {  // the browser: made frame by frame, then downloaded
        startMaking(order, now);
        return;
    }
    const std::string name = g_worksheetFileName(order);
    const std::string folder = g_documentsFolder([](const char* variable) { return std::getenv(variable); });
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    const std::string path = folder + "/" + name;
    std::string why = folder.empty() ? "no documents folder" : error ? "cannot make " + folder : "";
    if (why.empty()) why = g_writeWorksheetFile(order, path, now);
    if (!why.empty()) logWarning("worksheet: " + why);
    const bool saved = why.empty();
    setStatus(saved ? g_getString("word_parents_exported") + " " + path : g_getString("word_parents_export_failed"));
}

// The browser decodes pictures asynchronously, and draws no frame (nor moves time on)
// while any is on its way: a question is put on the offscreen screen one frame, and
// taken off it as paper on a later one, when its pictures are in. The status line counts
// the questions made meanwhile.
void WorksheetLayer::startMaking(const WorksheetOrder& order, int64_t now) {
    order_ = order;
    request_ = SheetRequest{};
    if (std::string why = g_worksheetRequest(order_, now, request_); !why.empty()) {
        logWarning("worksheet: " + why);
        setStatus(g_getString("word_parents_export_failed"));
        return;
    }
    needsWriter_ = g_sheetPdfNeedsProgram();
    needsChineseFace_ = g_currentLanguage() == "zh" && !Assets::exists(kSheetChineseFace);
    making_ = true;
    setStatus("\u2026");
    schedule(kMakingKey, [this](float) { makeStep(); }, 0);
}

void WorksheetLayer::makeStep() {
    // The maker steps the director itself (letting a question settle), which runs this
    // callback again inside: that inner call does nothing.
    if (inStep_) return;
    inStep_ = true;
    makeOneStep();
    inStep_ = false;
}

void WorksheetLayer::makeOneStep() {
    if (needsWriter_) {
        switch (loadSiteProgram(kSheetPdfProgram, kSheetPdfProgramExport)) {
            case SiteFileState::Fetching: return;
            case SiteFileState::Ready: needsWriter_ = false; return;
            case SiteFileState::Failed: return stopMaking("the PDF writer could not be loaded", "");
        }
    }
    if (needsChineseFace_) {
        switch (fetchSiteFile(kSheetChineseFaceOnSite, Assets::fullPath(kSheetChineseFace))) {
            case SiteFileState::Fetching: return;
            case SiteFileState::Ready: needsChineseFace_ = false; return;
            case SiteFileState::Failed: return stopMaking("the Chinese print face could not be fetched", "");
        }
    }
    if (!maker_) {
        maker_ = std::make_unique<SheetMaker>(request_);
        return;
    }
    if (questionPut_) {
        maker_->takePrepared();
        questionPut_ = false;
        setStatus("\u2026 " + std::to_string(maker_->madeCount()) + " / " + std::to_string(maker_->expectedCount()));
        return;
    }
    if (maker_->prepareNext()) {
        questionPut_ = true;
        return;
    }
    SheetContent sheet = maker_->finish();
    maker_.reset();
    std::string pdf;
    if (std::string why = g_worksheetPdfOf(sheet, order_, pdf); !why.empty()) return stopMaking(why, "");
    const std::string name = g_worksheetFileName(order_);
    if (!offerDownload(name, pdf, "application/pdf")) return stopMaking("the browser did not take the download", "");
    stopMaking("", name);
}

void WorksheetLayer::stopMaking(const std::string& why, const std::string& downloaded) {
    unschedule(kMakingKey);
    maker_.reset();
    questionPut_ = false;
    making_ = false;
    if (!why.empty()) logWarning("worksheet: " + why);
    setStatus(why.empty() ? g_getString("word_parents_exported") + " " + downloaded
                          : g_getString("word_parents_export_failed"));
}

// Leaving while a sheet is made (the back button) ends the making.
void WorksheetLayer::onExit() {
    if (making_) {
        unschedule(kMakingKey);
        maker_.reset();
        making_ = questionPut_ = false;
        logInfo("worksheet: left before the sheet was made");
    }
    Layer::onExit();
}

void WorksheetLayer::setStatus(const std::string& text) {
    statusText_ = text;
    if (status_) removeChild(status_.get());
    status_ = g_addParentText(this, text, Vec2(360, kStatusY), 28, parentcolors::ink, false, 680);
}
