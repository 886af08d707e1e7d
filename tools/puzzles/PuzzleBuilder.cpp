#include "PuzzleBuilder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "crossword/PuzzleGrid.h"
#include "crossword/PuzzleValidator.h"

namespace {

constexpr int kLayoutAttempts = 400;
constexpr int kCrossingTries = 300;
constexpr int kSafeBlankAttempts = 50;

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

// What another choice of blanks on the same lines can mend: tray tiles that turn a false
// line green, or a line green with a tile that is not its own.
size_t trayTileProblems(const PuzzleData& puzzle) {
    return acceptedFalseFillings(puzzle).size() + otherTilesThatHold(puzzle).size();
}

}  // namespace

PuzzleBuilder::PuzzleBuilder(const LevelPlan& plan, uint64_t seed)
    : plan_(plan), random_(seed), pool_(plan, random_) {}

std::optional<PuzzleData> PuzzleBuilder::build(int lineCount) {
    // Set once a layout was sound except for its tray tiles (see trayTileProblems): its
    // number of blanks and operators, which a replacement must keep.
    std::optional<std::pair<int, std::string>> kept;
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        PuzzleData puzzle;
        puzzle.boardSize = plan_.boardSize;
        if (!placeFirstLine(puzzle)) continue;
        while (static_cast<int>(puzzle.lines.size()) < lineCount && placeCrossingLine(puzzle)) {
        }
        if (static_cast<int>(puzzle.lines.size()) < lineCount) continue;
        centre(puzzle);
        chooseBlanks(puzzle);
        std::vector<std::string> problems = validatePuzzle(puzzle, lineCount);
        if (!kept && problems.empty()) return puzzle;
        if (trayTileProblems(puzzle) != problems.size()) continue;
        // The same lines get another set of as many blanks, chosen so that no tile can
        // make a line pass but with its own tokens; failing that, later layouts try with
        // the same figures.
        if (!kept) kept = {PuzzleGrid(puzzle).blankCount(), operatorsOf(puzzle)};
        if (operatorsOf(puzzle) != kept->second) continue;
        if (problems.empty() && PuzzleGrid(puzzle).blankCount() == kept->first) return puzzle;
        if (chooseSafeBlanks(puzzle, kept->first) && validatePuzzle(puzzle, lineCount).empty()) return puzzle;
    }
    return std::nullopt;
}

std::string PuzzleBuilder::operatorsOf(const PuzzleData& puzzle) {
    std::string found;
    for (const char* op : {"+", "-", "*", "/"})
        for (const PuzzleLine& line : puzzle.lines)
            if (std::any_of(line.tokens.begin(), line.tokens.end(), [&](const PuzzleToken& t) { return t.text == op; })) {
                found += op;
                break;
            }
    return found;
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

bool PuzzleBuilder::chooseSafeBlanks(PuzzleData& puzzle, int wanted) {
    for (int attempt = 0; attempt < kSafeBlankAttempts; ++attempt)
        if (tryChoosingSafeBlanks(puzzle, wanted)) return true;
    return false;
}

// Adds blanks one at a time and keeps each only if no line then passes falsely and no
// tile but a blank's own then makes its line pass. A blank only ever adds tiles and
// fillings, so one that lets a line pass so is never worth keeping.
// Cells away from any division are tried first, then the results of divisions, which
// take no tile but their own, and the other cells of divisions last.
bool PuzzleBuilder::tryChoosingSafeBlanks(PuzzleData& puzzle, int wanted) {
    PuzzleGrid grid(puzzle);
    const std::vector<PuzzleCell>& cells = grid.cells();
    std::vector<bool> eligible = eligibleForBlanks(cells), blank(cells.size(), false), refused(cells.size(), false);
    std::vector<int> risk(cells.size(), 0);
    for (size_t li = 0; li < puzzle.lines.size(); ++li) {
        const std::vector<int>& lineCells = grid.lineCells()[li];
        bool divides = false;
        for (int c : lineCells) divides = divides || cells[c].text == "/";
        if (!divides) continue;
        int result = cells[lineCells[1]].text == "=" ? lineCells.front() : lineCells.back();
        for (int c : lineCells) risk[c] = std::max(risk[c], c == result ? 1 : 2);
    }
    // Random order within each level of risk.
    auto ordered = [&](std::vector<int> candidates) {
        for (size_t i = candidates.size(); i > 1; --i)
            std::swap(candidates[i - 1], candidates[random_.below(int(i))]);
        std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) { return risk[a] < risk[b]; });
        return candidates;
    };
    auto tryBlank = [&](int c) {
        if (!eligible[c] || blank[c] || refused[c]) return false;
        blank[c] = true;
        setBlanks(puzzle, grid, blank);
        if (trayTileProblems(puzzle) == 0) return true;
        blank[c] = false;
        refused[c] = true;
        return false;
    };

    int count = 0;
    for (const std::vector<int>& lineCells : grid.lineCells()) {
        bool has = false;
        for (int c : lineCells) has = has || blank[c];
        for (int c : ordered(lineCells)) {
            if (has) break;
            has = tryBlank(c);
            count += has ? 1 : 0;
        }
        if (!has) return false;
    }
    std::vector<int> all(cells.size());
    for (size_t c = 0; c < cells.size(); ++c) all[c] = int(c);
    for (int c : ordered(all)) {
        if (count == wanted) break;
        count += tryBlank(c) ? 1 : 0;
    }
    setBlanks(puzzle, grid, blank);
    return count == wanted;
}

void PuzzleBuilder::setBlanks(PuzzleData& puzzle, const PuzzleGrid& grid, const std::vector<bool>& blank) {
    for (size_t li = 0; li < puzzle.lines.size(); ++li)
        for (size_t j = 0; j < puzzle.lines[li].tokens.size(); ++j)
            puzzle.lines[li].tokens[j].blank = blank[grid.lineCells()[li][j]];
}

// Numbers can always be blanks; operators only on later levels, each with a chance
// decided once; '=' never, it tells the child where the result is.
std::vector<bool> PuzzleBuilder::eligibleForBlanks(const std::vector<PuzzleCell>& cells) {
    std::vector<bool> eligible(cells.size());
    for (size_t c = 0; c < cells.size(); ++c) {
        const std::string& t = cells[c].text;
        eligible[c] = std::isdigit(static_cast<unsigned char>(t[0])) ||
                      (isArithmeticOperator(t) && random_.chance(plan_.operatorBlankChance));
    }
    return eligible;
}

void PuzzleBuilder::chooseBlanks(PuzzleData& puzzle) {
    PuzzleGrid grid(puzzle);
    const std::vector<PuzzleCell>& cells = grid.cells();
    std::vector<bool> eligible = eligibleForBlanks(cells), blank(cells.size(), false);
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
    setBlanks(puzzle, grid, blank);
}
