#include "crossword/PuzzlePlayability.h"

#include <map>
#include <utility>

#include "crossword/EquationCheck.h"
#include "crossword/PuzzleGrid.h"

namespace {

bool isAsciiNumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool isZero(const std::string& text) {
    return isAsciiNumber(text) && text.find_first_not_of('0') == std::string::npos;
}

std::string lineName(const PuzzleLine& line) { return "line " + std::to_string(line.number); }

std::string cellName(const PuzzleCell& cell) {
    return "cell " + std::to_string(cell.col) + "," + std::to_string(cell.row);
}

// Numbers stand at even places (splitEquationTerm puts the operators at odd ones).
std::string tokenReason(const PuzzleLine& line) {
    for (size_t j = 0; j < line.tokens.size(); j += 2)
        if (!isAsciiNumber(line.tokens[j].text))
            return lineName(line) + ": \"" + line.tokens[j].text + "\" is not a number in the digits 0-9";
    return "";
}

// A line that visits one cell twice, or two lines that share more than their crossing.
std::string cellReason(const PuzzleData& puzzle, const PuzzleGrid& grid) {
    std::map<std::pair<int, int>, int> shared;  // (line, later line) -> cells in common
    for (const PuzzleCell& cell : grid.cells()) {
        for (size_t a = 0; a < cell.lines.size(); ++a) {
            for (size_t b = a + 1; b < cell.lines.size(); ++b) {
                const PuzzleLine& first = puzzle.lines[size_t(cell.lines[a])];
                if (cell.lines[a] == cell.lines[b])
                    return lineName(first) + " puts two tokens on " + cellName(cell);
                if (++shared[{cell.lines[a], cell.lines[b]}] == 2)
                    return "lines " + std::to_string(first.number) + " and " +
                           std::to_string(puzzle.lines[size_t(cell.lines[b])].number) +
                           " run over the same cells";
            }
        }
    }
    return "";
}

// Each line as the board shows it once every blank holds its own token.
std::string truthReason(const PuzzleData& puzzle, const PuzzleGrid& grid) {
    for (size_t li = 0; li < puzzle.lines.size(); ++li) {
        std::vector<std::string> texts;
        for (int c : grid.lineCells()[li]) texts.push_back(grid.cells()[size_t(c)].text);
        std::string written;
        for (size_t j = 0; j < texts.size(); ++j) {
            written += texts[j];
            if (texts[j] == "/" && j + 1 < texts.size() && isZero(texts[j + 1]))
                return lineName(puzzle.lines[li]) + " divides by zero";
        }
        if (!checkEquationTokens(texts)) return lineName(puzzle.lines[li]) + " is not true: " + written;
    }
    return "";
}

}  // namespace

std::string unplayableReason(const PuzzleData& puzzle) {
    if (puzzle.lines.empty()) return "it has no lines";
    for (const PuzzleLine& line : puzzle.lines)
        if (std::string why = tokenReason(line); !why.empty()) return why;
    PuzzleGrid grid(puzzle);
    if (std::string why = cellReason(puzzle, grid); !why.empty()) return why;
    if (std::string why = truthReason(puzzle, grid); !why.empty()) return why;
    if (grid.blankCount() == 0) return "it has no blanks to fill";
    return "";
}

std::string unplayableLevelReason(int level) {
    auto puzzle = loadPuzzleForLevel(level);
    if (!puzzle) return "its puzzle file " + puzzleFileForLevel(level) + " cannot be read";
    return unplayableReason(*puzzle);
}
