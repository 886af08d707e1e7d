#include <gtest/gtest.h>

#include "crossword/PuzzleValidator.h"

namespace {

// A hand-made puzzle: lines given as (term, first column, first row, vertical, blanks).
struct LineSpec {
    std::vector<std::string> tokens;
    int col, row;
    bool vertical;
    std::string vis;
};

PuzzleData puzzleOf(const std::vector<LineSpec>& specs, int boardSize = kNormalBoardSize) {
    PuzzleData data;
    data.boardSize = boardSize;
    for (size_t k = 0; k < specs.size(); ++k) {
        PuzzleLine line;
        line.number = int(k) + 1;
        line.vertical = specs[k].vertical;
        for (size_t j = 0; j < specs[k].tokens.size(); ++j) {
            PuzzleToken t;
            t.text = specs[k].tokens[j];
            t.col = specs[k].col + (line.vertical ? 0 : int(j));
            t.row = specs[k].row - (line.vertical ? int(j) : 0);
            t.blank = specs[k].vis[j] == '0';
            line.tokens.push_back(t);
        }
        data.lines.push_back(line);
    }
    return data;
}

bool mentions(const std::vector<std::string>& problems, const std::string& word) {
    for (const std::string& p : problems)
        if (p.find(word) != std::string::npos) return true;
    return false;
}

const LineSpec kRow{{"2", "+", "3", "=", "5"}, 1, 5, false, "10111"};
const LineSpec kColumn{{"9", "-", "4", "=", "5"}, 5, 9, true, "11011"};

TEST(PuzzleValidator, AcceptsASoundPuzzle) {
    EXPECT_EQ(validatePuzzle(puzzleOf({kRow, kColumn}), 2), std::vector<std::string>{});
}

struct Fault {
    const char* what;
    std::vector<LineSpec> lines;
    const char* reported;
};

const Fault kFaults[] = {
    {"false line", {{{"2", "+", "3", "=", "6"}, 1, 5, false, "10111"}}, "not true"},
    {"negative step", {{{"2", "-", "3", "+", "4", "=", "3"}, 1, 5, false, "0111111"}}, "negative"},
    {"inexact division", {{{"7", "/", "2", "=", "3"}, 1, 5, false, "01111"}}, "fraction"},
    {"leading zero", {{{"02", "+", "3", "=", "5"}, 1, 5, false, "01111"}}, "misplaced"},
    {"no blank", {{{"2", "+", "3", "=", "5"}, 1, 5, false, "11111"}}, "no blank"},
    {"off the board", {{{"2", "+", "3", "=", "5"}, 6, 5, false, "01111"}}, "off the board"},
    {"crossing disagrees", {kRow, {{"9", "-", "3", "=", "6"}, 5, 9, true, "11011"}}, "not true on the board"},
    {"touching parallel rows", {kRow, {{"1", "+", "1", "=", "2"}, 1, 4, false, "01111"}}, "extra line"},
    {"line end touching a column", {kRow, {{"4", "-", "3", "=", "1"}, 6, 9, true, "01111"}}, "extra line"},
    {"two rows on one cell", {kRow, {{"5", "-", "4", "=", "1"}, 5, 5, false, "01111"}}, "same direction"},
    // The tray's "+" turns 2*2=4 green as 2+2=4, and the "*" left over fits nowhere.
    {"another tile holds", {{{"2", "*", "2", "=", "4"}, 1, 5, false, "10111"}, {{"1", "+", "3", "=", "4"}, 5, 9, true, "10111"}},
     "holds with + in place of *"},
    {"six tokens", {{{"2", "+", "3", "=", "5", "+"}, 1, 5, false, "011111"}}, "not 5 or 7"},
};

class PuzzleFault : public ::testing::TestWithParam<Fault> {};

TEST_P(PuzzleFault, IsReported) {
    const Fault& f = GetParam();
    auto problems = validatePuzzle(puzzleOf(f.lines), int(f.lines.size()));
    EXPECT_TRUE(mentions(problems, f.reported)) << f.what << ": " << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleFault, ::testing::ValuesIn(kFaults));

TEST(PuzzleValidator, CountsDamagedLinesAndAFullTray) {
    EXPECT_TRUE(mentions(validatePuzzle(puzzleOf({kRow}), 2), "damaged"));
    // Five separate rows of seven tokens, every number blank: 5 x 4 = 20 blanks fit;
    // all seven tokens of four rows (28) do not.
    std::vector<LineSpec> rows;
    for (int r = 0; r < 4; ++r) rows.push_back({{"1", "+", "2", "+", "3", "=", "6"}, 0, 2 * r + 1, false, "0000000"});
    EXPECT_TRUE(mentions(validatePuzzle(puzzleOf(rows), 4), "tray"));
}

// The board's check rounds a division down: with 24 in the tray, 18/9=2 also passes as
// 24/9=2 (2.67). The column 26-2=24 only lends the tray its 24.
TEST(PuzzleValidator, ReportsATrayTileThatTurnsAFalseLineGreen) {
    PuzzleData puzzle = puzzleOf({{{"18", "/", "9", "=", "2"}, 1, 5, false, "01110"},
                                  {{"26", "-", "2", "=", "24"}, 5, 7, true, "11010"}});
    EXPECT_EQ(acceptedFalseFillings(puzzle), std::vector<std::string>{"line 1 accepts 24/9=2"});
    EXPECT_TRUE(mentions(validatePuzzle(puzzle, 2), "line 1 accepts 24/9=2"));
    // With the quotient given instead, no tile of the tray fits the dividend falsely.
    puzzle.lines[0].tokens[0].blank = false;
    puzzle.lines[0].tokens[2].blank = true;
    EXPECT_EQ(acceptedFalseFillings(puzzle), std::vector<std::string>{});
}

TEST(PuzzleValidator, ExactTruthAllowsNoRounding) {
    const struct { std::vector<std::string> texts; bool exact; } cases[] = {
        {{"12", "/", "4", "=", "3"}, true},
        {{"7", "/", "2", "=", "3"}, false},
        {{"3", "=", "7", "/", "2"}, false},
        {{"7", "/", "2", "*", "2", "=", "7"}, true},   // a fraction on the way is fine
        {{"2", "-", "3", "+", "4", "=", "3"}, true},
        {{"5", "/", "0", "=", "0"}, false},
        {{"2", "+", "", "=", "5"}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(isExactlyTrue(c.texts), c.exact) << ::testing::PrintToString(c.texts);
}

TEST(PuzzleValidator, ExactValueFollowsPrecedence) {
    long long v = 0;
    std::vector<std::string> t{"2", "+", "3", "*", "4", "-", "6", "/", "3"};
    ASSERT_TRUE(exactEquationValue(t, 0, t.size(), v));
    EXPECT_EQ(v, 12);
    std::vector<std::string> negative{"2", "-", "3", "*", "4"};
    EXPECT_FALSE(exactEquationValue(negative, 0, negative.size(), v));
    std::vector<std::string> byZero{"2", "/", "0"};
    EXPECT_FALSE(exactEquationValue(byZero, 0, byZero.size(), v));
}

}  // namespace
