// The answer history's CSV export spread over frames: with a year of play in the history
// the export runs a page of rows a frame under a progress bar, the screen answers taps
// meanwhile, and the file is byte for byte the one written all at once; leaving the
// screen halfway leaves no file behind. The pages themselves are checked at every size
// over answers of the file and of memory given in the same second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/Clock.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "data/YearOfPlay.h"
#include "parents/HistoryExport.h"
#include "parents/ParentsCornerLayer.h"
#include "parents/ProfileEditLayer.h"
#include "support/GameFixture.h"
#include "support/HistoryConditions.h"
#include "support/ParentalGateSteps.h"
#include "support/TempDir.h"

namespace {

constexpr long kNow = 1798000000;  // Wednesday 23 December 2026, 04:26:40 UTC
constexpr double kFrame = 1.0 / 60;

class HistoryExportStream : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const char* kept = std::getenv("XDG_DOCUMENTS_DIR");
        if (kept) keptDocuments_ = kept;
        setenv("XDG_DOCUMENTS_DIR", documents_.path().c_str(), 1);
        launch(kNow);
        advance(1.0);
        ParentalGateLayer::endRest();
    }
    void TearDown() override {
        ParentalGateLayer::endRest();
        GameFixture::TearDown();
        if (keptDocuments_.empty()) unsetenv("XDG_DOCUMENTS_DIR");
        else setenv("XDG_DOCUMENTS_DIR", keptDocuments_.c_str(), 1);
    }
    ProfileEditLayer* openFirstChild() {
        tap(660, 1220);
        if (!test::openParentalGate() || !test::passParentalGate()) return nullptr;
        advance(1.0);
        tapNode(findByTag(ParentsCornerLayer::kFirstEditTag));
        advance(1.0);
        return dynamic_cast<ProfileEditLayer*>(findByClass("ProfileEditLayer"));
    }
    std::string exportedFile() const { return documents_.file(g_exportFileName(1, kNow)); }

    test::TempDir documents_;
    std::string keptDocuments_;
};

}  // namespace

TEST_F(HistoryExportStream, RunsOverManyFramesAnswersTapsAndWritesTheOneShotFile) {
    g_answerHistory();  // the history's file made in the data folder
    ASSERT_TRUE(g_writeYearOfPlay(dataDir().file("history.db"), 1, kYearOfPlayAnswers, kNow));
    ProfileEditLayer* edit = openFirstChild();
    ASSERT_NE(edit, nullptr);

    tapNode(findByText("Export answers"));
    advance(kFrame);
    ASSERT_TRUE(edit->exporting());
    EXPECT_NE(findByText("Saving the answers..."), nullptr);
    EXPECT_GT(edit->exportProgress(), 0);
    EXPECT_LT(edit->exportProgress(), 0.2);

    // A tap halfway is answered at once, the export going on.
    for (int i = 0; i < 10; ++i) advance(kFrame);
    const bool soundWas = g_profileSwitches(1).sound;
    tapNode(edit->switchButton(0));
    EXPECT_NE(g_profileSwitches(1).sound, soundWas);
    EXPECT_TRUE(edit->exporting());
    tapNode(findByText("Export answers"));  // a second press while one runs starts none
    EXPECT_TRUE(edit->exporting());

    int frames = 12;
    float progress = edit->exportProgress();
    while (edit->exporting() && frames < 10000) {
        advance(kFrame);
        ++frames;
        if (edit->exporting()) {
            EXPECT_GE(edit->exportProgress(), progress);
        }
        progress = edit->exportProgress();
    }
    EXPECT_FALSE(edit->exporting());
    EXPECT_GE(frames, kYearOfPlayAnswers / HistoryExportJob::kRowsPerStep);
    EXPECT_NE(findByText("Saved: " + exportedFile()), nullptr);
    const std::string oneShot = g_historyCsvFile(g_answerHistory(), 1);
    EXPECT_EQ(documents_.read(g_exportFileName(1, kNow)), oneShot);
    EXPECT_GT(oneShot.size(), 4000000u);
    EXPECT_FALSE(std::filesystem::exists(exportedFile() + ".part"));
}

TEST_F(HistoryExportStream, LeavingTheScreenHalfwayLeavesNoFile) {
    g_answerHistory();
    ASSERT_TRUE(g_writeYearOfPlay(dataDir().file("history.db"), 1, 20000, kNow));
    ProfileEditLayer* edit = openFirstChild();
    ASSERT_NE(edit, nullptr);
    tapNode(findByText("Export answers"));
    advance(3 * kFrame);
    ASSERT_TRUE(edit->exporting());
    EXPECT_TRUE(std::filesystem::exists(exportedFile() + ".part"));
    back();
    advance(1.0);
    EXPECT_NE(findByClass("ParentsCornerLayer"), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(documents_.path()));
}

// Pages of every size from one row up, over answers of the file and of memory in the
// same seconds (another program holding the file), and a deleted child's left out: the
// pages joined are the CSV of one query over them all.
TEST(HistoryCsvPages, JoinToTheWholeExportAtEveryPageSize) {
    test::TempDir dir;
    const std::string path = dir.file("history.db");
    auto h = AnswerHistory::open(path);
    AnswerRecord a;
    a.kind = "AddQuestion";
    auto give = [&](int profile, int64_t at, const std::string& given) {
        a.profile = profile;
        a.at = at;
        a.given = given;
        ASSERT_TRUE(h->record(a));
    };
    for (int i = 0; i < 9; ++i) give(1, kNow + i / 3, "file" + std::to_string(i));
    give(2, kNow, "other child");
    test::HeldLock otherProgram(path);
    ASSERT_TRUE(otherProgram.held());
    for (int i = 0; i < 7; ++i) give(1, kNow + i / 2, "memory" + std::to_string(i));
    give(1, kNow - 5, "=1+1");
    ASSERT_EQ(h->unwrittenAnswers(), 8);

    const std::string whole = h->exportCsv(1);
    EXPECT_EQ(whole.rfind(AnswerHistory::kCsvHeader, 0), 0u);
    // Oldest first; at the same second the file's before memory's, each in the order given.
    EXPECT_LT(whole.find("'=1+1"), whole.find(",file0,"));
    EXPECT_LT(whole.find(",file2,"), whole.find(",memory0,"));
    EXPECT_LT(whole.find(",memory1,"), whole.find(",file3,"));
    EXPECT_EQ(whole.find("other child"), std::string::npos);
    for (int page = 1; page <= 18; ++page) {
        std::string joined = AnswerHistory::kCsvHeader;
        AnswerHistory::CsvCursor cursor;
        int pages = 0;
        while (h->appendCsvRows(1, cursor, page, joined) > 0) ++pages;
        EXPECT_EQ(joined, whole) << page << " rows a page";
        EXPECT_EQ(pages, (17 + page - 1) / page);
    }
}
