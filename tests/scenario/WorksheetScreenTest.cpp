// "Print a worksheet" as a grown-up uses it: from a child's report in the parents' corner,
// a chapter of a section chosen, twenty questions without the key, saved into the
// documents folder (as the answers' CSV is) and said where; a sheet of what was missed
// when the child has missed nothing says so and saves nothing. The screen is written to
// build/worksheet-shots/ to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "parents/ReportLayer.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "worksheet/WorksheetLayer.h"

namespace {

constexpr long kNow = 1798000000;

class WorksheetScreen : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setenv("XDG_DOCUMENTS_DIR", documents_.file("Documents").c_str(), 1);
        launch(kNow);
        runScene(ReportLayer::create(1).get());
        advance(0.2);
    }
    void TearDown() override {
        unsetenv("XDG_DOCUMENTS_DIR");
        GameFixture::TearDown();
    }
    WorksheetLayer* screen() { return dynamic_cast<WorksheetLayer*>(findByClass("WorksheetLayer")); }
    void tapTag(int tag) {
        eng::Node* node = findByTag(tag);
        ASSERT_NE(node, nullptr) << "tag " << tag;
        tapNode(node);
        advance(0.1);
    }
    test::TempDir documents_;
};

TEST_F(WorksheetScreen, SavesTheChosenChapterIntoTheDocumentsFolder) {
    std::filesystem::create_directories(TAMU_WORKSHEET_SHOTS);
    shot(std::string(TAMU_WORKSHEET_SHOTS) + "/report.png");
    tapTag(ReportLayer::kWorksheetTag);
    advance(1.0);
    ASSERT_NE(screen(), nullptr) << "the report's button opens the worksheet's screen";
    tapTag(WorksheetLayer::kFirstSectionTag + 2);  // skills
    tapTag(WorksheetLayer::kChapterUpTag);
    tapTag(WorksheetLayer::kChapterUpTag);
    EXPECT_EQ(screen()->chapter(), 3);
    tapTag(WorksheetLayer::kChapterDownTag);
    tapTag(WorksheetLayer::kChapterDownTag);
    tapTag(WorksheetLayer::kChapterDownTag);
    EXPECT_EQ(screen()->chapter(), 27) << "round to the section's last chapter";
    tapTag(WorksheetLayer::kFirstPagesTag + 1);  // twenty questions
    tapTag(WorksheetLayer::kKeyTag);             // no key
    shot(std::string(TAMU_WORKSHEET_SHOTS) + "/screen.png");
    tapTag(WorksheetLayer::kSaveTag);
    ASSERT_NE(screen(), nullptr) << "still on the worksheet's screen after saving";

    std::vector<std::filesystem::path> saved;
    for (auto& entry : std::filesystem::directory_iterator(documents_.file("Documents"))) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u) << "one file, no temporary left";
    const std::string name = saved[0].filename().string();
    EXPECT_EQ(name.rfind("tamu-worksheet-skills-27-", 0), 0u) << name;
    EXPECT_NE(screen()->status().find(saved[0].string()), std::string::npos) << screen()->status();
    FILE* info = popen(("pdfinfo '" + saved[0].string() + "' 2>/dev/null").c_str(), "r");
    ASSERT_NE(info, nullptr);
    char line[256];
    std::string pages;
    while (fgets(line, sizeof line, info))
        if (std::string(line).rfind("Pages:", 0) == 0) pages = line;
    pclose(info);
    EXPECT_NE(pages.find(" 2"), std::string::npos) << "twenty questions on two pages, no key: " << pages;
}

TEST_F(WorksheetScreen, OfWhatWasMissedSaysSoWhenNothingWasMissed) {
    tapTag(ReportLayer::kWorksheetTag);
    advance(1.0);
    ASSERT_NE(screen(), nullptr);
    tapTag(WorksheetLayer::kMissedModeTag);
    EXPECT_FALSE(findByTag(WorksheetLayer::kChapterUpTag)->isVisible()) << "no chapter to choose";
    tapTag(WorksheetLayer::kSaveTag);
    EXPECT_NE(screen()->status(), "");
    EXPECT_FALSE(std::filesystem::exists(documents_.file("Documents"))) << "nothing saved";
    back();
    advance(1.0);
    EXPECT_NE(findByClass("ReportLayer"), nullptr) << "back to the child's report";
}

}  // namespace
