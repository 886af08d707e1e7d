// The crossword played by taps, as a child plays it: from the map to the result dialog
// and back to the map, tips with and without points, the next button across puzzle
// files, and the edges of filling and checking lines.
#include <gtest/gtest.h>

#include "data/AnswerHistory.h"
#include "crossword/LevelView.h"
#include "crossword/MapButton.h"
#include "crossword/PuzzleData.h"
#include "menus/GradeSelectLayer.h"
#include "resources/PropertyList.h"
#include "scenario/CrosswordFixture.h"

namespace {

using test::CrosswordFixture;
using test::HostMessages;

class CrosswordPlay : public CrosswordFixture {};

void stepFrame() { eng::Director::instance().step(float(1.0 / 60)); }

TEST_F(CrosswordPlay, LevelOneIsSolvedByTapsFromTheMapAndOpensLevelTwo) {
    launch();
    runScene(LevelView::create(1));
    advance(0.2);
    tap(135, 1031);  // level 1
    for (int frame = 0; frame < 10 && !g_crosswordScreen; ++frame) stepFrame();
    CrosswordScreen* layer = g_crosswordScreen;
    ASSERT_NE(layer, nullptr) << "the loading scene builds the play screen on its first frame";
    EXPECT_EQ(layer->session.level(), 1);
    ASSERT_GT(layer->session.blanks(), 0);

    clearAudio();
    advance(0.95);
    EXPECT_EQ(layer->selectedCell, nullptr);
    advance(0.1);
    ASSERT_EQ(layer->selectedCell, layer->firstBlank) << "the first blank is selected after one second";
    EXPECT_EQ(countAudio("effect", "place.mp3"), 1);
    advance(1.5);  // the cells have dropped into place

    int taps = 0;
    while (!dialog(layer)) {
        BoardCell* cell = layer->selectedCell;
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->bSelected);
        Tile* option = optionFor(layer, cell->answer);
        ASSERT_NE(option, nullptr);
        tapNode(option);
        ++taps;
        EXPECT_STREQ(cell->placedToken, option->para.text);
        EXPECT_FALSE(option->isVisible()) << "a placed option leaves the tray";
        if (!dialog(layer)) {
            ASSERT_NE(layer->selectedCell, cell) << "the selection moves on to the next blank";
            EXPECT_EQ(layer->selectedCell->placedTile, nullptr);
        }
        ASSERT_LE(taps, layer->session.blanks());
    }
    EXPECT_EQ(taps, layer->session.blanks());
    for (BoardCell* cell : layer->boardCells) EXPECT_TRUE(cell->solved) << "every line turns green";
    EXPECT_GE(countAudio("effect", "spec.mp3"), int(layer->equationLines.size()));

    CrosswordResultDialog* result = dialog(layer);
    // The dialog shows the line the child finished last, cell by cell.
    std::vector<std::string> line;
    for (BoardCell* cell : layer->currentLine->boxes) line.push_back(Tile::displayTextOf(cell->shownToken()));
    eng::Node* shown = result->getChildByTag(CrosswordResultDialog::kPanelTag)->getChildByTag(CrosswordResultDialog::kSolvedLineTag);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->children().size(), line.size());
    for (size_t i = 0; i < line.size(); ++i) EXPECT_NE(findByText(line[i], shown->children()[i].get()), nullptr) << i;
    LevelScore expected = CrosswordSession::score({1, taps, taps, layer->session.seconds()});
    EXPECT_EQ(result->score, 5) << "all right at once and quick: 3 + 2 points";
    EXPECT_EQ(result->score, expected.score);
    EXPECT_EQ(result->starNum, 3);
    EXPECT_EQ(g_userData.crosswordPoints, 55);
    EXPECT_EQ(g_userData.openCrosswordLevel, 2);
    EXPECT_EQ(stored("kora_passNum"), 2);
    EXPECT_EQ(stored("kora_Score"), 55);
    EXPECT_FALSE(layer->isScheduled("updateTime")) << "the dialog stops the clock";
    // Every tile placed is kept in the answer history.
    std::vector<KindSummary> history = g_answerHistory().summaryByKind(1, 0);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].kind, "crossword");
    EXPECT_EQ(history[0].answers, taps);
    EXPECT_EQ(history[0].correct, taps);

    advance(1.6);
    tapNode(findByFrame("dlgup1.png"));
    advance(0.7);
    ASSERT_NE(findByClass("SelectPassLayer"), nullptr);
    tapNode(findByTag(GradeSelectLayer::kFirstButtonTag));
    advance(0.7);
    auto* map = dynamic_cast<LevelView*>(findByClass("LevelView"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->touches[1]->getDisplay()->dumpFrame(), "level/unlock_level.png");
    EXPECT_EQ(map->touches[2]->getDisplay()->dumpFrame(), "level/lock_level.png");
}

TEST_F(CrosswordPlay, TipWithTwoPointsPlacesTheAnswerAndWithOneShowsTheBanner) {
    CrosswordScreen* layer = startLevel(2, 2);
    layer->firstBlank->touched(nullptr);
    BoardCell* cell = layer->selectedCell;
    clearAudio();
    tapNode(layer->tipButton);
    EXPECT_EQ(g_userData.crosswordPoints, 0);
    EXPECT_EQ(stored("kora_Score"), 0);
    EXPECT_STREQ(cell->placedToken, cell->answer);
    EXPECT_EQ(layer->selectedCell, cell) << "a tip does not move the selection";
    EXPECT_EQ(countAudio("effect", "money.mp3"), 1);
    EXPECT_EQ(findByText("0", layer->getChildByTag(CrosswordScreen::kScoreLabelTag)) != nullptr, true);
    ASSERT_NE(layer->getChildByTag(CrosswordScreen::kTipCostTag), nullptr);
    advance(0.8);
    EXPECT_EQ(layer->getChildByTag(CrosswordScreen::kTipCostTag), nullptr) << "the -2 floats away";

    g_userData.crosswordPoints = 1;
    BoardCell* other = nullptr;
    for (BoardCell* c : layer->boardCells)
        if (c->isBlank && !c->placedTile) other = c;
    ASSERT_NE(other, nullptr);
    other->touched(nullptr);
    clearAudio();
    tapNode(layer->tipButton);
    EXPECT_EQ(g_userData.crosswordPoints, 1);
    EXPECT_EQ(other->placedTile, nullptr);
    EXPECT_EQ(countAudio("effect", "alert.mp3"), 1);
    EXPECT_NE(findByFrame("tip_noScore.png"), nullptr);
    advance(6.1);
    EXPECT_EQ(findByFrame("tip_noScore.png"), nullptr) << "the banner leaves after five seconds";
}

TEST_F(CrosswordPlay, TipOnABlankHoldingAWrongOptionSwapsInTheRightOne) {
    CrosswordScreen* layer = startBoard({{"ciNum", "1"}, {"term_1", "2+3=5"}, {"pos_1", "0,0;1,0;2,0;3,0;4,0"},
                                        {"vis_1", "01110"}, {"ori_1", "0"}});
    // One blank only would leave no wrong option; use the line's two number blanks
    layer->dic["vis1_1"] = "01010";
    layer->startPlay();
    BoardCell* first = layer->cellGrid[0][0];
    first->touched(nullptr);
    Tile* wrong = optionFor(layer, "3");
    first->placeTile(wrong);
    layer->clearSelection(nullptr);
    first->touched(nullptr);  // the tap takes the option back and selects the blank again
    first->placeTile(wrong);
    tapNode(layer->tipButton);
    EXPECT_STREQ(first->placedToken, "2");
    EXPECT_TRUE(wrong->isVisible()) << "the wrong option went back to the tray";
    EXPECT_EQ(g_userData.crosswordPoints, 48);
}

// The tip used to charge two points even when the right option sat in another blank and
// nothing could be placed. Now it says so and charges nothing.
TEST_F(CrosswordPlay, TipWhoseAnswerIsNotInTheTrayChargesNothing) {
    CrosswordScreen* layer = startBoard({{"ciNum", "1"}, {"term_1", "2+3=5"}, {"pos_1", "0,0;1,0;2,0;3,0;4,0"},
                                        {"vis_1", "01010"}, {"ori_1", "0"}});
    BoardCell* two = layer->cellGrid[0][0];
    BoardCell* three = layer->cellGrid[0][2];
    three->touched(nullptr);
    three->placeTile(optionFor(layer, "2"));  // the 2 went into the wrong blank
    two->touched(nullptr);
    clearAudio();
    HostMessages host;
    int adsBefore = CrosswordScreen::adCallCount();
    tapNode(layer->tipButton);
    EXPECT_EQ(g_userData.crosswordPoints, 50);
    EXPECT_EQ(two->placedTile, nullptr);
    EXPECT_EQ(countAudio("effect", "alert.mp3"), 1);
    EXPECT_EQ(countAudio("effect", "money.mp3"), 0);
    EXPECT_EQ(CrosswordScreen::adCallCount(), adsBefore + 1) << "the tip still counts for advert pacing";
}

TEST_F(CrosswordPlay, NextAfterLevelFiftyReadsTheSecondPuzzleFile) {
    CrosswordScreen* layer = startLevel(50, 50, 50);
    solveByCode(layer);
    ASSERT_NE(dialog(layer), nullptr);
    EXPECT_EQ(g_userData.openCrosswordLevel, 51);
    advance(0.5);
    tapNode(findByFrame("next_btn.png"));
    EXPECT_EQ(layer->session.level(), 51);
    auto second = eng::loadStringDictionary("kora/dicData1.xml");
    ASSERT_TRUE(second);
    EXPECT_EQ(layer->dic, *second);
    advance(0.6);
    EXPECT_EQ(dialog(layer), nullptr) << "the dialog slides away and the next board is built";
    EXPECT_FALSE(layer->smallCells);
    PuzzleData puzzle = parsePuzzle(*second, 1, 10);
    EXPECT_EQ(layer->equationLines.size(), puzzle.lines.size());
    EXPECT_TRUE(layer->isScheduled("updateTime"));
}

TEST_F(CrosswordPlay, FinishingWithTwoLinesAtOnceOpensOneDialog) {
    // 1+1=2 across and 2+2=4 down share the final 2, the only blank
    CrosswordScreen* layer = startBoard(crossingPuzzle("1+1=2", "11110", "2+2=4", "11111"));
    ASSERT_EQ(layer->session.blanks(), 1);
    layer->firstBlank->touched(nullptr);
    clearAudio();
    tapNode(layer->trayTiles[0]);
    EXPECT_EQ(countAudio("effect", "spec.mp3"), 2);
    EXPECT_EQ(countAudio("effect", "finish.mp3"), 2);
    EXPECT_EQ(findAllByClass("kora_FinishDlgLayer").size(), 1u);
}

TEST_F(CrosswordPlay, ACrossingBlankStaysGreenWhileOneOfItsLinesHolds) {
    // 1+2=3 across; 3+4=7 down through the 3; blanks: the 3 (shared) and the 7
    CrosswordScreen* layer = startBoard(crossingPuzzle("1+2=3", "11110", "3+4=7", "11110"));
    BoardCell* shared = layer->cellGrid[4][4];
    BoardCell* seven = layer->cellGrid[0][4];
    shared->touched(nullptr);
    shared->placeTile(optionFor(layer, "3"));
    seven->touched(nullptr);
    seven->placeTile(optionFor(layer, "7"));
    ASSERT_NE(dialog(layer), nullptr);
    layer->removeChildByTag(kDialogTag);
    // Taking the 7 out breaks the column; the row still holds, so the 3 stays green
    seven->touched(nullptr);
    EXPECT_TRUE(shared->solved);
    EXPECT_FALSE(seven->solved);
    EXPECT_FALSE(layer->cellGrid[3][4]->solved);
    EXPECT_TRUE(layer->cellGrid[4][0]->solved);
}

TEST_F(CrosswordPlay, AnOptionTapWithoutASelectionDoesNothing) {
    CrosswordScreen* layer = startLevel(1);
    ASSERT_EQ(layer->selectedCell, nullptr);
    clearAudio();
    tapNode(layer->trayTiles[0]);
    EXPECT_EQ(countAudio("effect"), 0) << "not even the click";
    EXPECT_TRUE(layer->trayTiles[0]->isVisible());
    EXPECT_EQ(layer->session.fills(), 0);
}

TEST_F(CrosswordPlay, TappingAFilledBlankReturnsItsOptionAndCountsTheRefill) {
    CrosswordScreen* layer = startLevel(3);
    advance(2.6);  // selected and dropped in
    BoardCell* cell = layer->selectedCell;
    ASSERT_NE(cell, nullptr);
    Tile* option = optionFor(layer, cell->answer);
    tapNode(option);
    tapNode(cell);
    EXPECT_TRUE(option->isVisible());
    EXPECT_EQ(cell->placedTile, nullptr);
    EXPECT_EQ(layer->selectedCell, cell);
    tapNode(option);
    EXPECT_EQ(layer->session.fills(), 2) << "emptying a blank does not take back the first filling";
}

TEST_F(CrosswordPlay, GivenCellsCannotBeSelected) {
    CrosswordScreen* layer = startLevel(1);
    advance(2.6);
    BoardCell* selected = layer->selectedCell;
    for (BoardCell* cell : layer->boardCells) {
        if (cell->isBlank) continue;
        tapNode(cell);
        EXPECT_EQ(layer->selectedCell, selected);
        break;
    }
}

TEST_F(CrosswordPlay, ShowAdsSendsOnTheSeventhCallOfEveryEight) {
    CrosswordScreen* layer = startLevel(1);
    HostMessages host;
    int before = CrosswordScreen::adCallCount();
    int expected = 0;
    for (int i = 0; i < 16; ++i) {
        int callNumber = before + i + 1;  // counted from launch
        layer->maybeShowAd();
        if (callNumber % 8 == 7) ++expected;
        EXPECT_EQ(host.count(kHostMessageShowAd), expected) << "call " << callNumber;
    }
    EXPECT_EQ(expected, 2) << "sixteen calls in a row hold two advert requests (7th, 15th, ...)";
}

// After the dialog has slid in: half of the time the rating prompt (only from level 6 on
// and only until the player has rated), otherwise an advert request.
TEST_F(CrosswordPlay, TheResultOffersTheRatingPromptOnlyFromLevelSixUntilRated) {
    auto finishAndWait = [&](CrosswordScreen* layer) {
        layer->startPlay();
        solveByCode(layer);
        int before = CrosswordScreen::adCallCount();
        advance(0.35);
        bool prompt = layer->getChildByTag(kRatingPromptTag) != nullptr;
        EXPECT_NE(prompt, CrosswordScreen::adCallCount() == before + 1) << "one or the other";
        if (prompt) layer->removeChildByTag(kRatingPromptTag);
        return prompt;
    };
    CrosswordScreen* layer = startLevel(5);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(finishAndWait(layer)) << "level 5 is below 6";
    layer->session.moveToLevel(6);
    int prompts = 0;
    for (int i = 0; i < 16; ++i) prompts += finishAndWait(layer);
    EXPECT_GT(prompts, 0);
    EXPECT_LT(prompts, 16);
    g_userData.ratingAccepted = true;
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(finishAndWait(layer)) << "the player has rated";
}

TEST_F(CrosswordPlay, BackKeyLeavesForTheGradeSelection) {
    startLevel(4);
    clearAudio();
    back();
    advance(0.7);
    EXPECT_NE(findByClass("SelectPassLayer"), nullptr);
    EXPECT_EQ(countAudio("effect", "btn_click.mp3"), 1);
}

}  // namespace
