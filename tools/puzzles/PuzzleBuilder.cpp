#include "PuzzleBuilder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "crossword/PuzzleGrid.h"
#include "crossword/PuzzleValidator.h"

namespace {

constexpr int kLayoutAttempts = 400;
constexpr int kCrossingTries = 300;

PuzzleLine straightLine(int number, bool vertical, int col, int row, int tokenCount) {
    PuzzleLine line;
    line.number = number;
    line.vertical = vertical;
    for (int j = 0; j < tokenCount; ++j) {
        PuzzleToken t;
        // Rows read left to right, columns top to bottom (row 0 is at the bottom).
        t.col = vertical ? col : col + j;
        t.row = vertical ? row - j : row;
        line.tokens.push_back(t);
    }
    return line;
}

bool isArithmeticOperator(const std::string& t) { return t == "+" || t == "-" || t == "*" || t == "/"; }

}  // namespace

PuzzleBuilder::PuzzleBuilder(const LevelPlan& plan, uint64_t seed)
    : plan_(plan), random_(seed), pool_(plan, random_) {}

std::optional<PuzzleData> PuzzleBuilder::build(int lineCount) {
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        PuzzleData puzzle;
        puzzle.boardSize = plan_.boardSize;
        if (!placeFirstLine(puzzle)) continue;
        while (static_cast<int>(puzzle.lines.size()) < lineCount && placeCrossingLine(puzzle)) {
        }
        if (static_cast<int>(puzzle.lines.size()) < lineCount) continue;
        centre(puzzle);
        chooseBlanks(puzzle);
        if (validatePuzzle(puzzle, lineCount).empty()) return puzzle;
    }
    return std::nullopt;
}

// The lines grow from a random place; the finished figure is moved to the middle of the
// board, where it looks planned and leaves the same margin on every side.
void PuzzleBuilder::centre(PuzzleData& puzzle) {
    int minCol = kPuzzleGridSize, maxCol = -1, minRow = kPuzzleGridSize, maxRow = -1;
    for (const PuzzleLine& line : puzzle.lines)
        for (const PuzzleToken& t : line.tokens) {
            minCol = std::min(minCol, t.col);
            maxCol = std::max(maxCol, t.col);
            minRow = std::min(minRow, t.row);
            maxRow = std::max(maxRow, t.row);
        }
    int dc = (plan_.boardSize - (maxCol - minCol + 1)) / 2 - minCol;
    int dr = (plan_.boardSize - (maxRow - minRow + 1)) / 2 - minRow;
    for (PuzzleLine& line : puzzle.lines)
        for (PuzzleToken& t : line.tokens) {
            t.col += dc;
            t.row += dr;
        }
}

int PuzzleBuilder::tokenCountForNewLine() { return random_.chance(plan_.sevenTokenChance) ? 7 : 5; }

bool PuzzleBuilder::placeFirstLine(PuzzleData& puzzle) {
    const int n = tokenCountForNewLine();
    const bool vertical = random_.chance(0.3);
    const int size = plan_.boardSize;
    int col = vertical ? random_.below(size) : random_.below(size - n + 1);
    int row = vertical ? random_.between(n - 1, size - 1) : random_.below(size);
    PuzzleLine line = straightLine(1, vertical, col, row, n);
    Equation e;
    if (!pool_.pick(n, random_.chance(plan_.resultFirstChance), {}, random_, e)) return false;
    setTexts(line, e);
    puzzle.lines.push_back(line);
    return true;
}

bool PuzzleBuilder::placeCrossingLine(PuzzleData& puzzle) {
    for (int t = 0; t < kCrossingTries; ++t) {
        const PuzzleLine& base = puzzle.lines[random_.below(int(puzzle.lines.size()))];
        int baseIndex = 2 * random_.below(int(base.tokens.size() + 1) / 2);
        int n = tokenCountForNewLine();
        int crossIndex = 2 * random_.below((n + 1) / 2);
        PuzzleLine copy = base;  // the vector may grow while trying
        if (tryCrossing(puzzle, copy, baseIndex, n, crossIndex)) return true;
    }
    return false;
}

bool PuzzleBuilder::tryCrossing(PuzzleData& puzzle, const PuzzleLine& base, int baseIndex, int tokenCount,
                                int crossIndex) {
    const PuzzleToken& at = base.tokens[baseIndex];
    const bool vertical = !base.vertical;
    int col = vertical ? at.col : at.col - crossIndex;
    int row = vertical ? at.row + crossIndex : at.row;
    PuzzleLine line = straightLine(int(puzzle.lines.size()) + 1, vertical, col, row, tokenCount);

    // Numbers already on the board where the new line passes; it may only pass over
    // numbers, and only where it can show a number itself.
    PuzzleGrid grid(puzzle);
    std::vector<FixedNumber> fixed;
    for (int j = 0; j < tokenCount; ++j) {
        int cell = grid.cellAt(line.tokens[j].col, line.tokens[j].row);
        if (cell < 0) continue;
        const std::string& text = grid.cells()[cell].text;
        if (j % 2 == 1 || text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
        fixed.push_back({j, std::stoi(text)});
    }

    PuzzleData trial = puzzle;
    trial.lines.push_back(line);
    if (!validateLayout(trial).empty()) return false;

    bool resultFirst = random_.chance(plan_.resultFirstChance);
    Equation e;
    if (!pool_.pick(tokenCount, resultFirst, fixed, random_, e) || alreadyUsed(puzzle, e)) return false;
    setTexts(line, e);
    puzzle.lines.push_back(line);
    return true;
}

void PuzzleBuilder::setTexts(PuzzleLine& line, const Equation& e) {
    std::vector<std::string> tokens = e.tokens();
    for (size_t j = 0; j < tokens.size(); ++j) line.tokens[j].text = tokens[j];
}

bool PuzzleBuilder::alreadyUsed(const PuzzleData& puzzle, const Equation& e) const {
    std::vector<std::string> tokens = e.tokens();
    for (const PuzzleLine& line : puzzle.lines) {
        if (line.tokens.size() != tokens.size()) continue;
        bool same = true;
        for (size_t j = 0; j < tokens.size() && same; ++j) same = line.tokens[j].text == tokens[j];
        if (same) return true;
    }
    return false;
}

void PuzzleBuilder::chooseBlanks(PuzzleData& puzzle) {
    PuzzleGrid grid(puzzle);
    const std::vector<PuzzleCell>& cells = grid.cells();
    // Numbers can always be blanks; operators only on later levels, each with a chance
    // decided once; '=' never, it tells the child where the result is.
    std::vector<bool> eligible(cells.size()), blank(cells.size(), false);
    for (size_t c = 0; c < cells.size(); ++c) {
        const std::string& t = cells[c].text;
        eligible[c] = std::isdigit(static_cast<unsigned char>(t[0])) ||
                      (isArithmeticOperator(t) && random_.chance(plan_.operatorBlankChance));
    }
    int count = 0;
    for (const std::vector<int>& lineCells : grid.lineCells()) {
        bool has = false;
        for (int c : lineCells) has = has || blank[c];
        if (has) continue;
        std::vector<int> choices;
        for (int c : lineCells)
            if (eligible[c]) choices.push_back(c);
        int c = choices[random_.below(int(choices.size()))];
        blank[c] = true;
        ++count;
    }
    double wanted = plan_.blankFraction * cells.size();
    int target = static_cast<int>(wanted) + (random_.chance(wanted - static_cast<int>(wanted)) ? 1 : 0);
    target = std::min(target, kMaxTrayOptions);
    std::vector<int> rest;
    for (size_t c = 0; c < cells.size(); ++c)
        if (eligible[c] && !blank[c]) rest.push_back(int(c));
    while (count < target && !rest.empty()) {
        int pickIndex = random_.below(int(rest.size()));
        blank[rest[pickIndex]] = true;
        rest.erase(rest.begin() + pickIndex);
        ++count;
    }
    for (size_t li = 0; li < puzzle.lines.size(); ++li)
        for (size_t j = 0; j < puzzle.lines[li].tokens.size(); ++j)
            puzzle.lines[li].tokens[j].blank = blank[grid.lineCells()[li][j]];
}
