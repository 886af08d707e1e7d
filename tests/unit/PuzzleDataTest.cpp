#include <gtest/gtest.h>

#include <cctype>

#include "crossword/PuzzleData.h"
#include "crossword/PuzzleGrid.h"
#include "resources/Assets.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TwoLinePuzzle.h"

namespace {

using eng::LogLevel;

using test::twoLinePuzzle;

TEST(PuzzleData, ReadsLinesWithPositionsBlanksAndDirection) {
    test::LogCapture log;
    PuzzleData data = parsePuzzle(twoLinePuzzle(), 7, kNormalBoardSize);
    ASSERT_EQ(data.lines.size(), 2u);
    const PuzzleLine& row = data.lines[0];
    EXPECT_FALSE(row.vertical);
    ASSERT_EQ(row.tokens.size(), 5u);
    EXPECT_EQ(row.tokens[2].text, "3");
    EXPECT_EQ(row.tokens[2].col, 3);
    EXPECT_EQ(row.tokens[2].row, 5);
    EXPECT_TRUE(row.tokens[1].blank);
    EXPECT_FALSE(row.tokens[0].blank);
    EXPECT_TRUE(data.lines[1].vertical);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);

    // The shared 5 is one cell of both lines; it keeps the first line's state (a blank).
    PuzzleGrid grid(data);
    EXPECT_EQ(grid.cells().size(), 9u);
    int shared = grid.cellAt(5, 5);
    ASSERT_GE(shared, 0);
    EXPECT_EQ(grid.cells()[shared].lines, (std::vector<int>{0, 1}));
    EXPECT_TRUE(grid.cells()[shared].blank);
    EXPECT_EQ(grid.lineCells()[1].back(), shared);
    EXPECT_EQ(grid.blankCount(), 3);
    EXPECT_EQ(grid.cellAt(12, 0), -1);
    EXPECT_EQ(grid.cellAt(-1, 5), -1);
}

struct Damage {
    const char* what;
    const char* key;     // the key to change
    const char* value;   // its new value; nullptr removes it
    const char* logged;  // a word the warning must contain
    size_t linesLeft;
};

const Damage kDamages[] = {
    {"position outside the grid", "pos7_1", "1,5;2,5;3,5;4,5;12,5", "outside", 1},
    {"position outside the normal board", "pos7_2", "5,10;5,8;5,7;5,6;5,5", "outside", 1},
    {"negative position", "pos7_2", "5,9;5,8;5,7;-1,6;5,5", "outside", 1},
    {"fewer positions than tokens", "pos7_1", "1,5;2,5;3,5;4,5", "positions", 1},
    {"position without a comma", "pos7_1", "1,5;2,5;3,5;4,5;55", "column,row", 1},
    {"fewer visibility flags than tokens", "vis7_2", "110", "visibility", 1},
    {"token longer than three characters", "term7_1", "2000+3=2003", "characters", 1},
    {"empty token", "term7_1", "2+=5", "characters", 1},
    {"missing term", "term7_2", nullptr, "term7_2", 1},
    {"missing positions", "pos7_1", nullptr, "pos7_1", 1},
    {"missing orientation", "ori7_1", nullptr, "ori7_1", 1},
    {"missing line count", "ciNum7", nullptr, "ciNum7", 0},
    {"line count zero", "ciNum7", "0", "below 1", 0},
    {"line count not a number", "ciNum7", "two", "below 1", 0},
    {"line count beyond the board", "ciNum7", "2000000000", "more than", 2},
};

class DamagedPuzzle : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPuzzle, LogsAndLeavesOutWhatIsDamaged) {
    const Damage& d = GetParam();
    eng::StringDictionary dic = twoLinePuzzle();
    if (d.value) dic[d.key] = d.value;
    else dic.erase(d.key);

    test::LogCapture log;
    PuzzleData data = parsePuzzle(dic, 7, kNormalBoardSize);
    EXPECT_EQ(data.lines.size(), d.linesLeft);
    EXPECT_TRUE(log.said(LogLevel::Warning, {d.logged})) << d.what;
    for (const PuzzleLine& line : data.lines)
        for (const PuzzleToken& t : line.tokens) {
            EXPECT_TRUE(t.col >= 0 && t.col < kNormalBoardSize && t.row >= 0 && t.row < kNormalBoardSize);
            EXPECT_TRUE(!t.text.empty() && t.text.size() <= 3);
        }
    PuzzleGrid grid(data);  // builds without leaving the grid
    EXPECT_LE(grid.cells().size(), 9u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPuzzle, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(PuzzleData, TheSmallBoardTakesTheWholeGrid) {
    eng::StringDictionary dic = twoLinePuzzle();
    dic["pos7_2"] = "5,11;5,10;5,9;5,8;5,7";
    dic["pos7_1"] = "7,7;8,7;9,7;10,7;11,7";
    EXPECT_EQ(parsePuzzle(dic, 7, kPuzzleGridSize).lines.size(), 2u);
    test::LogCapture log;
    EXPECT_EQ(parsePuzzle(dic, 7, kNormalBoardSize).lines.size(), 0u);
}

TEST(PuzzleData, LevelsMapToFilesAndPuzzleNumbers) {
    const struct { int level, file, puzzle, board; } cases[] = {
        {1, 0, 1, 10}, {50, 0, 50, 10}, {51, 1, 1, 10}, {100, 1, 50, 10},
        {101, 2, 1, 12}, {150, 2, 50, 12}, {200, 3, 50, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(puzzleFileIndexForLevel(c.level), c.file) << c.level;
        EXPECT_EQ(puzzleNumberForLevel(c.level), c.puzzle) << c.level;
        EXPECT_EQ(boardSizeForLevel(c.level), c.board) << c.level;
    }
    EXPECT_EQ(puzzleFileForLevel(51), "kora/dicData1.xml");
}

TEST(PuzzleData, AMissingOrDamagedFileIsLoggedAndGivesNothing) {
    test::TempDir dir;
    std::string previous = eng::Assets::root();
    eng::Assets::setRoot(dir.path().string());
    dir.write("kora/dicData1.xml", "<plist><dict><key>ciNum1</key><string>2");
    {
        test::LogCapture log;
        EXPECT_FALSE(loadPuzzleForLevel(1).has_value());   // no file 0
        EXPECT_FALSE(loadPuzzleForLevel(51).has_value());  // file 1 cut short
        EXPECT_GE(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 2);
    }
    eng::Assets::setRoot(previous);
}

}  // namespace
