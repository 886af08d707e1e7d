// The 200 shipped crossword levels, read from the asset files the game reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <tuple>

#include "crossword/EquationCheck.h"
#include "crossword/PuzzleData.h"
#include "crossword/PuzzleGrid.h"
#include "crossword/PuzzlePlayability.h"
#include "crossword/PuzzleValidator.h"
#include "resources/Assets.h"
#include "support/LogCapture.h"

namespace {

// Checks the crossword levels as the game would load them, by pointing the asset root at the
// source assets for the length of each test. One test validates the raw dictionary files. The
// others load levels by number and work on the parsed puzzle, either through a PuzzleGrid or
// through the search for false fillings. The asset root is shared by the whole process, so the old
// one is saved before the switch and put back afterwards, or later tests would read from the wrong
// folder.
class ShippedPuzzles : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = eng::Assets::root();
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
    }
    void TearDown() override { eng::Assets::setRoot(previousRoot); }
    std::string previousRoot;
};

TEST_F(ShippedPuzzles, EveryPuzzleMeetsTheRules) {
    test::LogCapture log;
    // The division drops a remainder, so the level count must be a multiple of the puzzles per
    // file for the last file to be checked.
    for (int file = 0; file < kPuzzleLevelCount / kPuzzlesPerFile; ++file) {
        auto dic = eng::loadStringDictionary("kora/dicData" + std::to_string(file) + ".xml");
        ASSERT_TRUE(dic.has_value()) << file;
        for (const std::string& problem : validatePuzzleFile(*dic, file)) ADD_FAILURE() << problem;
    }
    EXPECT_EQ(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 0);
}

// Each level as the board holds it: all lines open while the blanks are empty, and all
// true once every blank holds its own token from the tray.
TEST_F(ShippedPuzzles, EveryLevelIsSolvedByPlacingEachBlanksOwnToken) {
    for (int level = 1; level <= kPuzzleLevelCount; ++level) {
        auto puzzle = loadPuzzleForLevel(level);
        ASSERT_TRUE(puzzle.has_value()) << level;
        ASSERT_FALSE(puzzle->lines.empty()) << level;
        EXPECT_EQ(unplayableReason(*puzzle), "") << level;
        PuzzleGrid grid(*puzzle);
        std::vector<std::string> tray;
        for (const PuzzleCell& cell : grid.cells())
            if (cell.blank) tray.push_back(cell.text);
        EXPECT_GE(tray.size(), 1u) << level;
        EXPECT_LE(tray.size(), size_t(kMaxTrayOptions)) << level;

        // Each line is a list of indices into grid.cells(). A blank cell still carries its
        // solution in text, so one pass builds both the unfilled and the solved line. A line
        // without a blank would give two equal lists and fail one of the two checks, so every line
        // needs at least one blank.
        for (const std::vector<int>& lineCells : grid.lineCells()) {
            std::vector<std::string> empty, filled;
            for (int c : lineCells) {
                const PuzzleCell& cell = grid.cells()[c];
                empty.push_back(cell.blank ? "" : cell.text);
                filled.push_back(cell.text);
            }
            EXPECT_FALSE(checkEquationTokens(empty)) << "level " << level;
            EXPECT_TRUE(checkEquationTokens(filled)) << "level " << level;
        }
    }
}

// The board's check rounds a division down, so a tile from the tray could turn a false
// line such as 24/9=2 green. Every tile at every blank, in every combination per line.
TEST_F(ShippedPuzzles, NoTrayTileTurnsAFalseLineGreen) {
    int levelsWithFalseFillings = 0;
    for (int level = 1; level <= kPuzzleLevelCount; ++level) {
        auto puzzle = loadPuzzleForLevel(level);
        ASSERT_TRUE(puzzle.has_value()) << level;
        auto found = acceptedFalseFillings(*puzzle);
        levelsWithFalseFillings += found.empty() ? 0 : 1;
        for (const std::string& filling : found) ADD_FAILURE() << "level " << level << ": " << filling;
    }
    EXPECT_EQ(levelsWithFalseFillings, 0);
}

TEST_F(ShippedPuzzles, DifficultyGrows) {
    auto summary = [](int level) {
        PuzzleGrid grid(*loadPuzzleForLevel(level));
        int biggest = 0;
        bool multiplies = false;
        for (const PuzzleCell& c : grid.cells()) {
            // Solutions of blanks count too. The digit test keeps operators away from stoi, and
            // the cast is needed because isdigit is undefined for negative char values.
            if (isdigit(static_cast<unsigned char>(c.text[0]))) biggest = std::max(biggest, std::stoi(c.text));
            multiplies = multiplies || c.text == "*" || c.text == "/";
        }
        // The order here must match the names unpacked below: lines, blanks, biggest number, has *
        // or /.
        return std::tuple{int(grid.lineCells().size()), grid.blankCount(), biggest, multiplies};
    };
    auto [lines1, blanks1, biggest1, times1] = summary(1);
    EXPECT_EQ(lines1, 2);
    EXPECT_GE(blanks1, 2);
    EXPECT_LE(blanks1, 3);
    EXPECT_LT(biggest1, 10);
    EXPECT_FALSE(times1);
    auto [lines200, blanks200, biggest200, times200] = summary(200);
    EXPECT_GE(lines200, 6);
    EXPECT_GE(blanks200, 15);
    EXPECT_GE(biggest200, 100);
}

}  // namespace
