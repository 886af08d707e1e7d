// A sheet made over frames, as the browser makes it (a question put on the offscreen
// screen one frame and taken the next, the game running and drawing numbers between),
// is the sheet made at once; and a sheet handed to the browser's PDF writer as bytes
// prints the same PDF.
#include <gtest/gtest.h>

#include <cstdlib>

#include "parents/ParentsCornerLayer.h"
#include "scene/Director.h"
#include "support/GameFixture.h"
#include "worksheet/SheetPdf.h"
#include "worksheet/SheetQuestions.h"
#include "worksheet/SheetTransfer.h"

namespace {
constexpr long long kSeed = 4242;

SheetRequest countingTwice() {
    SheetRequest request;
    request.grade = 1;
    request.chapter = 1;  // counting: every draw shows in the counts
    request.seed = kSeed;
    request.pages = 2;
    return request;
}

std::vector<std::vector<std::string>> optionsOf(const SheetContent& sheet) {
    std::vector<std::vector<std::string>> out;
    for (const SheetQuestion& q : sheet.questions) out.push_back(q.options);
    return out;
}
}  // namespace

class WorksheetOverFrames : public test::GameFixture {};

TEST_F(WorksheetOverFrames, IsTheSheetMadeAtOnceWhateverRunsBetween) {
    launch();
    const SheetContent atOnce = g_makeSheetContent(countingTwice(), 1.0f);
    ASSERT_EQ(atOnce.questions.size(), 20u);

    // Beside a running screen, which stays the one shown.
    runScene(ParentsCornerLayer::create().get());
    eng::Scene* shown = eng::Director::instance().runningScene();
    srand48(99);
    SheetMaker maker(countingTwice(), 1.0f);
    EXPECT_EQ(maker.expectedCount(), 20);
    while (maker.prepareNext()) {
        lrand48(), drand48();  // the game drawing numbers between frames
        advance(1.0 / 60);
        maker.takePrepared();
        drand48();
        advance(1.0 / 60);
    }
    const SheetContent overFrames = maker.finish();
    EXPECT_EQ(optionsOf(overFrames), optionsOf(atOnce));
    EXPECT_EQ(eng::Director::instance().runningScene(), shown);
    EXPECT_EQ(shown->children().size(), 1u) << "the offscreen screen is gone with the sheet made";
}

TEST_F(WorksheetOverFrames, HandedOverAsBytesPrintsTheSamePdf) {
    launch();
    SheetRequest request = countingTwice();
    request.pages = 1;
    SheetTransfer transfer;
    transfer.sheet = g_makeSheetContent(request, 1.0f);
    transfer.layout.answerKey = true;
    transfer.layout.madeBy = "1:1  seed 4242  pages 1";
    transfer.words = {{"worksheet_name", "Name"}};
    const std::string packed = g_packSheet(transfer);
    std::optional<SheetTransfer> back = g_unpackSheet(packed);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->words, transfer.words);
    EXPECT_EQ(g_writeSheetPdf(back->sheet, back->layout), g_writeSheetPdf(transfer.sheet, transfer.layout));

    // Damaged bytes are refused, never read past their end.
    for (const std::string& damaged : {packed.substr(0, packed.size() / 2), packed + "x", std::string("TSH1"),
                                       std::string()})
        EXPECT_FALSE(g_unpackSheet(damaged).has_value()) << damaged.size() << " bytes";
    std::string hugeCount = packed;
    hugeCount.replace(12, 4, "\xFF\xFF\xFF\x7F");  // the footer words' length
    EXPECT_FALSE(g_unpackSheet(hugeCount).has_value());
}
