// The crossword level map: which page it opens on, which levels are open, paging by
// swipes, the press highlight, and that only open levels start.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "crossword/LevelView.h"
#include "crossword/MapButton.h"
#include "crossword/CrosswordScreen.h"
#include "data/UserData.h"
#include "crossword/CrosswordLoadingScene.h"
#include "resources/Assets.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace {

class LevelMap : public test::GameFixture {
protected:
    LevelView* openMap(int openCrosswordLevel) {
        launch();
        g_userData.openCrosswordLevel = openCrosswordLevel;
        runScene(LevelView::create(1));
        advance(0.1);
        return dynamic_cast<LevelView*>(findByClass("LevelView"));
    }
    static bool isOpen(LevelView* map, int index) {
        return map->touches[size_t(index)]->getDisplay()->dumpFrame() == "level/unlock_level.png";
    }
    float pagesX(LevelView* map) const { return map->getScrollView()->contentOffset().x; }
};

struct OpeningCase {
    int openCrosswordLevel, page, lastOpenIndex;
};

class LevelMapOpening : public LevelMap, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(LevelMapOpening, ShowsThePageOfTheHighestOpenLevel) {
    const OpeningCase& c = GetParam();
    LevelView* map = openMap(c.openCrosswordLevel);
    ASSERT_NE(map, nullptr);
    advance(0.2);  // the ball of the page grows
    ASSERT_EQ(map->touches.size(), 200u);
    EXPECT_EQ(map->curPage, c.page);
    EXPECT_EQ(pagesX(map), -720.0f * float(c.page));
    EXPECT_TRUE(isOpen(map, c.lastOpenIndex));
    if (c.lastOpenIndex + 1 < 200) EXPECT_FALSE(isOpen(map, c.lastOpenIndex + 1));
    eng::Node* balls = map->getChildByTag(LevelView::kPageBallsTag);
    ASSERT_NE(balls, nullptr);
    EXPECT_FLOAT_EQ(balls->getChildByTag(c.page)->scale(), 1.0f);
    EXPECT_FLOAT_EQ(balls->getChildByTag(c.page == 0 ? 1 : 0)->scale(), 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelMapOpening,
                         ::testing::Values(OpeningCase{1, 0, 0}, OpeningCase{25, 1, 24}, OpeningCase{201, 8, 199}));

TEST_F(LevelMap, ButtonsStandFourByFourOnEachPage) {
    EXPECT_EQ(LevelView::levelPosition(0), eng::Vec2(135, 1031));
    EXPECT_EQ(LevelView::levelPosition(23), eng::Vec2(585, 281));
    EXPECT_EQ(LevelView::levelPosition(24), eng::Vec2(855, 1031));
    EXPECT_EQ(LevelView::levelPosition(199), eng::Vec2(720 * 8 + 585, 1031 - 150));
}

TEST_F(LevelMap, ShortSwipesSnapBackAndLongOnesTurnThePage) {
    LevelView* map = openMap(30);  // page 1
    drag(500, 600, 440, 600);
    advance(0.3);
    EXPECT_EQ(map->curPage, 1) << "60 units snap back";
    EXPECT_EQ(pagesX(map), -720);
    drag(500, 600, 420, 600);
    advance(0.3);
    EXPECT_EQ(map->curPage, 2) << "80 units to the left: the next page";
    EXPECT_EQ(pagesX(map), -1440);
    drag(200, 600, 400, 600);
    drag(200, 600, 400, 600);
    drag(200, 600, 400, 600);
    advance(0.6);
    EXPECT_EQ(map->curPage, 0) << "no page before the first";
    EXPECT_EQ(pagesX(map), 0);
    EXPECT_FLOAT_EQ(map->getChildByTag(LevelView::kPageBallsTag)->getChildByTag(0)->scale(), 1.0f);
}

TEST_F(LevelMap, APressShowsTheHighlightAndSlidingOffStartsNothing) {
    LevelView* map = openMap(5);
    eng::Node* pages = map->getScrollView()->container();
    touchDown(135, 1031);
    ASSERT_NE(pages->getChildByTag(LevelView::kHighlightTag), nullptr);
    EXPECT_EQ(pages->getChildByTag(LevelView::kHighlightTag)->position(), eng::Vec2(135, 1031));
    eng::Director::instance().touchMoved(0, {135, 980});
    touchUp(135, 980);
    advance(0.3);
    EXPECT_EQ(pages->getChildByTag(LevelView::kHighlightTag), nullptr);
    EXPECT_NE(findByClass("LevelView"), nullptr) << "no level started";
}

TEST_F(LevelMap, ATapBetweenButtonsStartsNothing) {
    openMap(5);
    tap(210, 1031);
    advance(0.2);
    EXPECT_NE(findByClass("LevelView"), nullptr);
}

TEST_F(LevelMap, AnOpenLevelStartsThroughTheLoadingSceneWithAFade) {
    openMap(12);
    tap(435, 581);  // level 15: row 3, column 2
    advance(0.1);
    EXPECT_NE(findByClass("LevelView"), nullptr) << "level 15 is still locked";
    tap(585, 731);  // level 12
    eng::Director::instance().step(float(1.0 / 60));
    EXPECT_NE(findByClass("kora_LoadingScene"), nullptr) << "the logo shows first";
    EXPECT_NE(findByFrame("myLogo.png"), nullptr);
    eng::Director::instance().step(float(1.0 / 60));
    eng::Director::instance().step(float(1.0 / 60));
    EXPECT_TRUE(eng::Director::instance().isInTransition()) << "and fades over to the play screen";
    advance(0.6);
    ASSERT_NE(g_crosswordScreen, nullptr);
    EXPECT_EQ(g_crosswordScreen->session.level(), 12);
}

// A locked level used to start all the same, so the lock meant nothing. Now it stays
// shut and says so.
TEST_F(LevelMap, ALockedLevelDoesNotStart) {
    openMap(3);
    clearAudio();
    tap(585, 1031);  // level 4
    advance(0.2);
    EXPECT_NE(findByClass("LevelView"), nullptr);
    EXPECT_EQ(findByClass("kora_LoadingScene"), nullptr);
    EXPECT_EQ(countAudio("effect", "alert.mp3"), 1);
}

// The shipped assets, linked into a folder of their own, with level 7's first line made
// to divide by zero.
class MeaninglessLevelSeven {
public:
    MeaninglessLevelSeven() : previous_(eng::Assets::root()) {
        namespace fs = std::filesystem;
        const fs::path shipped = TAMU_SOURCE_ASSETS;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "kora") fs::create_symlink(entry.path(), dir_.path() / entry.path().filename());
        fs::create_directory(dir_.path() / "kora");
        for (const auto& entry : fs::directory_iterator(shipped / "kora"))
            if (entry.path().filename() != "dicData0.xml")
                fs::create_symlink(entry.path(), dir_.path() / "kora" / entry.path().filename());
        std::string file = *eng::Assets::readText("kora/dicData0.xml");
        dir_.write("kora/dicData0.xml",
                   std::regex_replace(file, std::regex("(<key>term7_1</key>\\s*<string>)[^<]*"), "$015/0=5"));
        eng::Assets::setRoot(dir_.path().string());
    }
    ~MeaninglessLevelSeven() { eng::Assets::setRoot(previous_); }

private:
    test::TempDir dir_;
    std::string previous_;
};

TEST_F(LevelMap, AMeaninglessLevelShowsANoticeAndTheOthersStillStart) {
    MeaninglessLevelSeven assets;
    LevelView* map = openMap(12);
    clearAudio();
    test::LogCapture log;
    tap(435, 881);  // level 7: row 1, column 2
    advance(0.2);
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"level 7", "divides by zero"}));
    EXPECT_NE(findByClass("LevelView"), nullptr);
    EXPECT_EQ(findByClass("kora_LoadingScene"), nullptr);
    EXPECT_EQ(countAudio("effect", "alert.mp3"), 1);
    EXPECT_NE(map->getChildByTag(LevelView::kNoticeTag), nullptr);
    advance(LevelView::kNoticeSeconds + 0.5);
    EXPECT_EQ(map->getChildByTag(LevelView::kNoticeTag), nullptr) << "the notice goes by itself";

    tap(285, 881);  // level 6 beside it
    advance(1.0);
    ASSERT_NE(g_crosswordScreen, nullptr);
    EXPECT_EQ(g_crosswordScreen->session.level(), 6);
    EXPECT_FALSE(g_crosswordScreen->boardCells.empty());
}

TEST_F(LevelMap, ReturnButtonAndBackKeyLeaveForTheGradeSelection) {
    openMap(1);
    clearAudio();
    tap(120, 1210);
    advance(0.7);
    EXPECT_NE(findByClass("SelectPassLayer"), nullptr);
    EXPECT_EQ(countAudio("effect", "click.mp3"), 1);
    EXPECT_EQ(countAudio("effect", "btn_click.mp3"), 1);

    runScene(LevelView::create(1));
    advance(0.1);
    back();
    advance(0.7);
    EXPECT_NE(findByClass("SelectPassLayer"), nullptr);
}

}  // namespace
