// Boards as the play screen builds them: every shipped level, the grid geometry and the
// tray layout, and damaged puzzle data, which is logged and never breaks the board.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include "crossword/PuzzleData.h"
#include "crossword/PuzzleGrid.h"
#include "scenario/CrosswordFixture.h"
#include "support/LogCapture.h"

namespace {

using test::CrosswordFixture;

class CrosswordBoards : public CrosswordFixture {};

TEST_F(CrosswordBoards, EveryLevelBuildsAndIsSolvedWithItsOwnTokens) {
    CrosswordScreen* layer = startLevel(1, 50, 1);
    for (int level = 1; level <= kPuzzleLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        layer->session.moveToLevel(level);
        g_userData.openCrosswordLevel = level;
        if (level % kPuzzlesPerFile == 1) {
            layer->loadPuzzleFile();
            auto file = eng::loadStringDictionary(puzzleFileForLevel(level));
            ASSERT_TRUE(file);
            ASSERT_EQ(layer->dic, *file);
        }
        layer->startPlay();

        auto puzzle = parsePuzzle(layer->dic, puzzleNumberForLevel(level), boardSizeForLevel(level));
        PuzzleGrid grid(puzzle);
        ASSERT_EQ(layer->equationLines.size(), puzzle.lines.size());
        ASSERT_EQ(layer->boardCells.size(), grid.cells().size()) << "crossings are shared";
        ASSERT_EQ(layer->session.blanks(), grid.blankCount());
        ASSERT_EQ(layer->trayTiles.size(), size_t(layer->session.blanks())) << "one option per blank";
        EXPECT_EQ(layer->smallCells, level > 100);
        for (const auto& line : layer->equationLines) ASSERT_FALSE(line->holds());

        solveByCode(layer);
        ASSERT_NE(dialog(layer), nullptr);
        EXPECT_EQ(layer->session.fills(), layer->session.blanks());
        EXPECT_EQ(dialog(layer)->score >= 3, true) << "all right at the first try";
        advance(1.0 / 60);  // one frame between boards, as on a device
    }
    EXPECT_EQ(g_userData.openCrosswordLevel, 201);
}

// Every board stands in the middle of its panel, under the level header, and inside the
// screen (the small boards of levels 101-200 reach the grid's first column, x 0); the tray
// keeps even margins.
TEST_F(CrosswordBoards, EveryBoardAndTrayFitTheScreenCentred) {
    CrosswordScreen* layer = startLevel(1, 50, 1);
    auto worldRect = [](const eng::Node* n) {
        return n->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, n->contentSize().width, n->contentSize().height));
    };
    for (int level = 1; level <= kPuzzleLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        layer->session.moveToLevel(level);
        if (level % kPuzzlesPerFile == 1) layer->loadPuzzleFile();
        layer->buildBoard();  // the board without its entry animation: cells at home
        if (layer->boardCells.empty()) continue;
        float x0 = 720, x1 = 0, y0 = 1280, y1 = 0;
        for (BoardCell* cell : layer->boardCells) {
            eng::Rect r = worldRect(cell);
            x0 = std::min(x0, r.minX()), x1 = std::max(x1, r.maxX());
            y0 = std::min(y0, r.minY()), y1 = std::max(y1, r.maxY());
        }
        EXPECT_GE(x0, 10);
        EXPECT_LE(x1, 710);
        EXPECT_GE(y0, 550) << "above the buttons";
        EXPECT_LE(y1, 1210) << "under the level header";
        EXPECT_NEAR((x0 + x1) / 2, 360, 1);
        float t0 = 720, t1 = 0;
        for (Tile* option : layer->trayTiles) {
            eng::Rect r = worldRect(option);
            t0 = std::min(t0, r.minX()), t1 = std::max(t1, r.maxX());
        }
        EXPECT_NEAR(t0, 720 - t1, 1) << "even tray margins";
        EXPECT_GE(t0, 0);
    }
}

TEST_F(CrosswordBoards, CellsSitOnTheGridOfTheirBoardSize) {
    CrosswordScreen* layer = startLevel(100);
    for (BoardCell* cell : layer->boardCells) {
        EXPECT_EQ(cell->contentSize().width, 69);
        EXPECT_EQ(cell->contentSize().height, 70);
    }
    advance(3);  // after the cells' entry
    for (BoardCell* cell : layer->boardCells) {
        EXPECT_EQ(cell->position().x, 49 + 69 * cell->col);
        EXPECT_EQ(cell->position().y, 590 + 70 * cell->row);
    }
    layer->session.moveToLevel(101);
    layer->loadPuzzleFile();
    layer->startPlay();
    advance(3);
    EXPECT_TRUE(layer->smallCells);
    for (BoardCell* cell : layer->boardCells) {
        EXPECT_EQ(cell->contentSize().width, 60);
        EXPECT_EQ(cell->position().x, 30 + 60 * cell->col);
        EXPECT_EQ(cell->position().y, 582 + 60 * cell->row);
        EXPECT_LE(cell->position().x + 30, 720) << "the small board fits the screen";
    }
}

TEST_F(CrosswordBoards, ACrossingIsOneCellThatKeepsTheStateOfItsFirstLine) {
    // The shared cell is a blank in the row (first) and given in the column
    CrosswordScreen* layer = startBoard(crossingPuzzle("1+2=3", "11110", "3+4=7", "11111"));
    BoardCell* shared = layer->cellGrid[4][4];
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(layer->boardCells.size(), 9u);
    EXPECT_TRUE(shared->isBlank);
    ASSERT_EQ(shared->linesThrough.size(), 2u);
    EXPECT_EQ(shared->linesThrough[0], layer->equationLines[0].get());
    EXPECT_EQ(shared->linesThrough[1], layer->equationLines[1].get());
    EXPECT_EQ(layer->session.blanks(), 1);
}

struct TrayCase {
    int blanks;
    int rows;
    float firstRowY, rowPitch;
};

class CrosswordTray : public CrosswordFixture, public ::testing::WithParamInterface<TrayCase> {};

// A line "1+1+...=n" of n ones with every 1 blank gives n options.
std::map<std::string, std::string> onesLine(int ones) {
    std::string term, pos, vis;
    int col = 0, row = 0;
    auto put = [&](const std::string& token, char visible) {
        term += token;
        pos += (pos.empty() ? "" : ";") + std::to_string(col) + "," + std::to_string(row);
        vis += visible;
        if (++col == 10) col = 0, ++row;  // positions only; the check does not matter here
    };
    for (int i = 0; i < ones; ++i) {
        put("1", '0');
        put(i + 1 < ones ? "+" : "=", '1');
    }
    put(std::to_string(ones), '1');
    return {{"ciNum", "1"}, {"term_1", term}, {"pos_1", pos}, {"vis_1", vis}, {"ori_1", "0"}};
}

TEST_P(CrosswordTray, LaysEightOptionsARowDownFromTheBoard) {
    const TrayCase& c = GetParam();
    CrosswordScreen* layer = startBoard(onesLine(c.blanks));
    ASSERT_EQ(int(layer->trayTiles.size()), c.blanks);
    std::set<std::pair<float, float>> places;
    std::set<float> ys;
    for (Tile* option : layer->trayTiles) {
        places.insert({option->position().x, option->position().y});
        ys.insert(option->position().y);
        EXPECT_LE(option->position().x + option->contentSize().width / 2, 720);
    }
    EXPECT_EQ(int(places.size()), c.blanks) << "every option has its own slot";
    ASSERT_EQ(int(ys.size()), c.rows);
    EXPECT_EQ(*ys.rbegin(), c.firstRowY);
    EXPECT_EQ(*ys.rbegin() - *std::next(ys.rbegin()), c.rowPitch);
}

// Options are 75 x 75: up to 16 they step by 80 + 2 from y 260 + 40, beyond by 75 + 2 from 280 + 37.
INSTANTIATE_TEST_SUITE_P(Counts, CrosswordTray,
                         ::testing::Values(TrayCase{16, 2, 300, 82}, TrayCase{17, 3, 317, 77}));

struct DamageCase {
    const char* what;
    std::map<std::string, std::string> puzzle;
    const char* logged;
};

class DamagedBoard : public CrosswordFixture, public ::testing::WithParamInterface<DamageCase> {};

const std::map<std::string, std::string> kSoundLine = {
    {"term_2", "2+3=5"}, {"pos_2", "0,0;1,0;2,0;3,0;4,0"}, {"vis_2", "01110"}, {"ori_2", "0"}};

std::map<std::string, std::string> withSoundLine(std::map<std::string, std::string> damaged) {
    damaged.insert(kSoundLine.begin(), kSoundLine.end());
    damaged["ciNum"] = "2";
    return damaged;
}

TEST_P(DamagedBoard, IsLoggedAndTheSoundLinesStillPlay) {
    test::LogCapture log;
    CrosswordScreen* layer = startBoard(withSoundLine(GetParam().puzzle));
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {GetParam().logged})) << GetParam().what;
    ASSERT_EQ(layer->equationLines.size(), 1u) << "the damaged line is left out";
    for (BoardCell* cell : layer->boardCells) {
        EXPECT_GE(cell->col, 0);
        EXPECT_LT(cell->col, 12);
        EXPECT_GE(cell->row, 0);
        EXPECT_LT(cell->row, 12);
    }
    solveByCode(layer);
    EXPECT_NE(dialog(layer), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBoard,
    ::testing::Values(
        DamageCase{"position outside the grid",
                   {{"term_1", "1+1=2"}, {"pos_1", "5,5;6,5;7,5;8,5;12,5"}, {"vis_1", "11110"}, {"ori_1", "0"}},
                   "outside"},
        DamageCase{"negative position",
                   {{"term_1", "1+1=2"}, {"pos_1", "5,5;6,5;7,5;8,5;9,-1"}, {"vis_1", "11110"}, {"ori_1", "0"}},
                   "outside"},
        DamageCase{"fewer positions than tokens",
                   {{"term_1", "1+1=2"}, {"pos_1", "5,5;6,5;7,5"}, {"vis_1", "11110"}, {"ori_1", "0"}},
                   "positions for 5 tokens"},
        DamageCase{"fewer visibility flags than tokens",
                   {{"term_1", "1+1=2"}, {"pos_1", "5,5;6,5;7,5;8,5;9,5"}, {"vis_1", "11"}, {"ori_1", "0"}},
                   "visibility"},
        DamageCase{"token longer than three characters",
                   {{"term_1", "1000+1=1001"}, {"pos_1", "5,5;6,5;7,5;8,5;9,5"}, {"vis_1", "11110"},
                    {"ori_1", "0"}},
                   "1 to 3 characters"},
        DamageCase{"missing key", {{"term_1", "1+1=2"}, {"vis_1", "11110"}, {"ori_1", "0"}}, "missing"}));

TEST_F(CrosswordBoards, AMissingPuzzleFileGivesAnEmptyBoardThatWaits) {
    allowMissingAssets();
    test::LogCapture log;
    CrosswordScreen* layer = startLevel(201, 50, 201);
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"kora/dicData4.xml"}));
    EXPECT_TRUE(layer->boardCells.empty());
    EXPECT_TRUE(layer->trayTiles.empty());
    advance(2);
    EXPECT_EQ(layer->selectedCell, nullptr);
    EXPECT_EQ(dialog(layer), nullptr) << "without a filling the board never finishes";
    tapNode(layer->tipButton);
    EXPECT_EQ(g_userData.crosswordPoints, 50) << "no selection: the tip does nothing";
}

// Read without damage but meaningless: the board is not built and says why it is empty.
TEST_F(CrosswordBoards, AMeaninglessPuzzleLeavesTheBoardEmptyWithANotice) {
    test::LogCapture log;
    CrosswordScreen* layer = startBoard(crossingPuzzle("5/0=5", "11110", "5+4=9", "11110"));
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"level 1", "divides by zero"}));
    EXPECT_TRUE(layer->boardCells.empty());
    EXPECT_TRUE(layer->trayTiles.empty());
    EXPECT_NE(layer->getChildByTag(CrosswordScreen::kUnplayableTag), nullptr);

    layer->dic["term1_1"] = "5/1=5";  // mended, the next build plays and drops the notice
    layer->startPlay();
    EXPECT_EQ(layer->boardCells.size(), 9u);
    EXPECT_EQ(layer->getChildByTag(CrosswordScreen::kUnplayableTag), nullptr);
}

TEST_F(CrosswordBoards, ALineCountOfZeroBuildsNoCells) {
    CrosswordScreen* layer = startBoard({{"ciNum", "0"}});
    EXPECT_TRUE(layer->boardCells.empty());
    EXPECT_TRUE(layer->allLinesHold()) << "no lines: all of them hold";
    EXPECT_EQ(dialog(layer), nullptr);
}

}  // namespace
