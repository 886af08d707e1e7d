#include "crossword/PuzzleValidator.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "crossword/EquationCheck.h"
#include "crossword/EquationTokens.h"
#include "crossword/PuzzleGrid.h"

namespace {

bool isPlainNumber(const std::string& t) {
    if (t.empty() || t.size() > kMaxTokenLength) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return t.size() == 1 || t[0] != '0';  // no leading zeros: "07" is not how a child writes 7
}

bool isOperator(const std::string& t) {
    return t == "+" || t == "-" || t == "*" || t == "/";
}

constexpr size_t kMaxLineTokens = 7;

bool isDigits(const std::string& t) {
    if (t.empty() || t.size() > 9) return false;  // nine digits keep every product in range
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// A fraction num/den with den > 0, kept in lowest terms.
struct Fraction {
    long long num = 0;
    long long den = 1;

    Fraction reduced() const {
        long long g = std::gcd(num < 0 ? -num : num, den);
        return g > 1 ? Fraction{num / g, den / g} : *this;
    }
};

// Exact value of number, symbol, number, ... over texts[begin, end), * and / before + and
// -, left to right; false on a division by zero or a token out of place.
bool exactFraction(const std::vector<std::string>& texts, size_t begin, size_t end, Fraction& out) {
    if (begin >= end || (end - begin) % 2 == 0) return false;
    Fraction sum{0, 1}, term{0, 1};
    char pending = '+';
    for (size_t i = begin; i < end; i += 2) {
        if (!isDigits(texts[i]) || (i > begin && !isOperator(texts[i - 1]))) return false;
        long long v = std::stoll(texts[i]);
        char op = i == begin ? '+' : texts[i - 1][0];
        if (op == '*') {
            term = Fraction{term.num * v, term.den}.reduced();
        } else if (op == '/') {
            if (v == 0) return false;
            term = Fraction{term.num, term.den * v}.reduced();
        } else {
            long long signedNum = pending == '+' ? term.num : -term.num;
            sum = Fraction{sum.num * term.den + signedNum * sum.den, sum.den * term.den}.reduced();
            pending = op;
            term = Fraction{v, 1};
        }
    }
    long long signedNum = pending == '+' ? term.num : -term.num;
    out = Fraction{sum.num * term.den + signedNum * sum.den, sum.den * term.den}.reduced();
    return true;
}

// Tries every tray tile at every blank of each line, all combinations of one line at a
// time, and keeps what the board's check passes although it is false.
class FalseFillingSearch {
public:
    explicit FalseFillingSearch(const PuzzleData& puzzle) : puzzle_(puzzle), grid_(puzzle) {
        for (const PuzzleCell& cell : grid_.cells())
            if (cell.blank) ++tray_[cell.text];
    }

    std::vector<std::string> run() {
        // Beyond these sizes the puzzle check refuses the puzzle on its own, and the
        // number of fillings would grow past any sensible search.
        if (grid_.blankCount() > kMaxTrayOptions) return {};
        for (size_t li = 0; li < grid_.lineCells().size(); ++li) {
            if (grid_.lineCells()[li].size() > kMaxLineTokens) continue;
            line_ = puzzle_.lines[li].number;
            texts_.clear();
            blanks_.clear();
            for (int c : grid_.lineCells()[li]) {
                const PuzzleCell& cell = grid_.cells()[c];
                if (cell.blank) blanks_.push_back(texts_.size());
                texts_.push_back(cell.blank ? "" : cell.text);
            }
            // Without a division the check's double arithmetic on whole numbers is exact,
            // so only lines that can hold a "/" can pass falsely.
            if (mayDivide()) fill(0);
        }
        return {found_.begin(), found_.end()};
    }

private:
    bool mayDivide() const {
        if (std::find(texts_.begin(), texts_.end(), "/") != texts_.end()) return true;
        if (!tray_.count("/")) return false;
        for (size_t b : blanks_)
            if (b % 2 == 1) return true;
        return false;
    }

    void fill(size_t k) {
        if (k == blanks_.size()) {
            if (checkEquationTokens(texts_) && !isExactlyTrue(texts_)) {
                std::string text;
                for (const std::string& t : texts_) text += t;
                found_.insert("line " + std::to_string(line_) + " accepts " + text);
            }
            return;
        }
        const size_t at = blanks_[k];
        for (auto& [tile, left] : tray_) {
            // Numbers only where numbers stand, symbols where symbols do: anything else
            // fails the check's alternation test at once.
            if (left == 0 || isSymbolToken(tile) != (at % 2 == 1)) continue;
            --left;
            texts_[at] = tile;
            fill(k + 1);
            texts_[at].clear();
            ++left;
        }
    }

    const PuzzleData& puzzle_;
    PuzzleGrid grid_;
    std::map<std::string, int> tray_;  // tile text -> how many buttons show it
    int line_ = 0;
    std::vector<std::string> texts_;
    std::vector<size_t> blanks_;
    std::set<std::string> found_;
};

// Puts every other tile of the tray, one at a time, into each blank of each line while
// the line's other blanks hold their own tokens, and keeps what the board's check passes:
// 2+2=4 with the "+" tile where "*" belongs turns the line green, and the "*" tile left
// over then fits nowhere, so the board can no longer be finished.
std::vector<std::string> findOtherTilesThatHold(const PuzzleData& puzzle) {
    PuzzleGrid grid(puzzle);
    std::set<std::string> tiles;
    for (const PuzzleCell& cell : grid.cells())
        if (cell.blank) tiles.insert(cell.text);
    std::set<std::string> found;
    for (size_t li = 0; li < grid.lineCells().size(); ++li) {
        std::vector<std::string> texts;
        for (int c : grid.lineCells()[li]) texts.push_back(grid.cells()[c].text);
        for (size_t at = 0; at < texts.size(); ++at) {
            const PuzzleCell& cell = grid.cells()[grid.lineCells()[li][at]];
            if (!cell.blank) continue;
            for (const std::string& tile : tiles) {
                if (tile == cell.text || isSymbolToken(tile) != isSymbolToken(cell.text)) continue;
                texts[at] = tile;
                if (checkEquationTokens(texts)) {
                    std::string text;
                    for (const std::string& t : texts) text += t;
                    found.insert("line " + std::to_string(puzzle.lines[li].number) + " holds with " + tile +
                                 " in place of " + cell.text + ": " + text);
                }
            }
            texts[at] = cell.text;
        }
    }
    return {found.begin(), found.end()};
}

class PuzzleChecker {
public:
    PuzzleChecker(const PuzzleData& puzzle, int expectedLines)
        : puzzle_(puzzle), expectedLines_(expectedLines), grid_(puzzle) {}

    std::vector<std::string> run() {
        if (expectedLines_ < 1) problem("the puzzle has no lines");
        if (static_cast<int>(puzzle_.lines.size()) != expectedLines_)
            problem(std::to_string(expectedLines_ - static_cast<int>(puzzle_.lines.size())) +
                    " lines are damaged");
        for (size_t i = 0; i < puzzle_.lines.size(); ++i) checkLine(i);
        checkLayout();
        checkCrossingTokens();
        for (const std::string& text : acceptedFalseFillings(puzzle_)) problem(text);
        for (const std::string& text : otherTilesThatHold(puzzle_)) problem(text);
        int blanks = grid_.blankCount();
        if (blanks > kMaxTrayOptions)
            problem(std::to_string(blanks) + " blanks do not fit the tray of " +
                    std::to_string(kMaxTrayOptions));
        return problems_;
    }

    // Where the cells lie, whatever their texts: what the generator tries before it
    // chooses the equations.
    std::vector<std::string> runLayout() {
        checkLayout();
        return problems_;
    }

private:
    void problem(const std::string& text) { problems_.push_back(text); }

    void checkLayout() {
        for (const PuzzleLine& line : puzzle_.lines) checkShape(line, "line " + std::to_string(line.number));
        checkCrossingDirections();
        checkRuns(false);
        checkRuns(true);
    }

    void checkLine(size_t index) {
        const PuzzleLine& line = puzzle_.lines[index];
        const std::string name = "line " + std::to_string(line.number);
        std::vector<std::string> texts;
        for (const PuzzleToken& t : line.tokens) texts.push_back(t.text);
        const size_t n = texts.size();
        if (n != 5 && n != 7) problem(name + " has " + std::to_string(n) + " tokens, not 5 or 7");

        for (size_t i = 0; i < n; ++i) {
            bool ok = i % 2 == 0 ? isPlainNumber(texts[i])
                                 : (isOperator(texts[i]) || texts[i] == "=");
            if (!ok) problem(name + ": token " + std::to_string(i) + " \"" + texts[i] + "\" is misplaced");
        }
        size_t equalsCount = 0;
        for (const std::string& t : texts) equalsCount += t == "=" ? 1 : 0;
        bool resultFirst = n >= 3 && texts[1] == "=";
        bool resultLast = n >= 3 && texts[n - 2] == "=";
        if (equalsCount != 1 || (!resultFirst && !resultLast))
            problem(name + " needs exactly one \"=\" next to its result");

        if (!checkEquationTokens(texts)) problem(name + " is not true");
        if (n >= 3 && equalsCount == 1 && (resultFirst || resultLast)) {
            long long value = 0;
            size_t begin = resultFirst ? 2 : 0, end = resultFirst ? n : n - 2;
            const std::string& result = resultFirst ? texts[0] : texts[n - 1];
            if (!exactEquationValue(texts, begin, end, value))
                problem(name + " needs a fraction, a negative step or a division by zero");
            else if (!isPlainNumber(result) || value != readLeadingInt(result))
                problem(name + " does not come out exactly");
        }

        const std::vector<int>& cells = grid_.lineCells()[index];
        if (cells.size() != n) return;
        bool anyBlank = false;
        std::vector<std::string> solved;  // the board solved with each blank's own token
        for (int c : cells) {
            anyBlank = anyBlank || grid_.cells()[c].blank;
            solved.push_back(grid_.cells()[c].text);
        }
        if (!anyBlank) problem(name + " has no blank");
        if (!checkEquationTokens(solved)) problem(name + " is not true on the board");
    }

    void checkShape(const PuzzleLine& line, const std::string& name) {
        for (size_t j = 0; j < line.tokens.size(); ++j) {
            const PuzzleToken& t = line.tokens[j];
            if (t.col < 0 || t.row < 0 || t.col >= puzzle_.boardSize || t.row >= puzzle_.boardSize)
                problem(name + ": token " + std::to_string(j) + " is off the board");
            if (j == 0) continue;
            const PuzzleToken& prev = line.tokens[j - 1];
            // Rows read left to right; columns read downward (row 0 is the bottom).
            bool next = line.vertical ? (t.col == prev.col && t.row == prev.row - 1)
                                      : (t.row == prev.row && t.col == prev.col + 1);
            if (!next) problem(name + ": token " + std::to_string(j) + " does not follow the one before");
        }
    }

    static std::string cellName(const PuzzleCell& cell) {
        return "cell " + std::to_string(cell.col) + "," + std::to_string(cell.row);
    }

    void checkCrossingDirections() {
        for (const PuzzleCell& cell : grid_.cells()) {
            if (cell.lines.size() > 2) problem(cellName(cell) + " belongs to more than two lines");
            else if (cell.lines.size() == 2 &&
                     puzzle_.lines[cell.lines[0]].vertical == puzzle_.lines[cell.lines[1]].vertical)
                problem(cellName(cell) + " is shared by two lines of the same direction");
        }
    }

    void checkCrossingTokens() {
        for (const PuzzleCell& cell : grid_.cells()) {
            if (cell.lines.size() != 2) continue;
            const PuzzleLine& b = puzzle_.lines[cell.lines[1]];
            const std::string at = cellName(cell);
            for (const PuzzleToken& t : b.tokens)
                if (t.col == cell.col && t.row == cell.row && (t.text != cell.text || t.blank != cell.blank))
                    problem(at + ": the crossing lines disagree on its token");
        }
    }

    // Every run of two or more touching cells along a row (or column) must be exactly one
    // line of that direction, or the child would read an extra equation there.
    void checkRuns(bool vertical) {
        for (int a = 0; a < kPuzzleGridSize; ++a) {
            int b = 0;
            while (b < kPuzzleGridSize) {
                if (cellAlong(vertical, a, b) < 0) { ++b; continue; }
                int start = b;
                while (b < kPuzzleGridSize && cellAlong(vertical, a, b) >= 0) ++b;
                if (b - start >= 2 && !runIsOneLine(vertical, a, start, b))
                    problem(std::string(vertical ? "column " : "row ") + std::to_string(a) +
                            " has touching cells that read as an extra line");
            }
        }
    }

    int cellAlong(bool vertical, int a, int b) const {
        return vertical ? grid_.cellAt(a, b) : grid_.cellAt(b, a);
    }

    bool runIsOneLine(bool vertical, int a, int start, int end) const {
        for (size_t li = 0; li < puzzle_.lines.size(); ++li) {
            const PuzzleLine& line = puzzle_.lines[li];
            if (line.vertical != vertical || static_cast<int>(line.tokens.size()) != end - start) continue;
            bool same = true;
            for (int b = start; b < end && same; ++b) {
                int cell = cellAlong(vertical, a, b);
                const std::vector<int>& ofLine = grid_.cells()[cell].lines;
                same = std::find(ofLine.begin(), ofLine.end(), static_cast<int>(li)) != ofLine.end();
            }
            if (same) return true;
        }
        return false;
    }

    const PuzzleData& puzzle_;
    int expectedLines_;
    PuzzleGrid grid_;
    std::vector<std::string> problems_;
};

}  // namespace

bool exactEquationValue(const std::vector<std::string>& tokens, size_t begin, size_t end,
                        long long& value) {
    if (begin >= end || end > tokens.size() || (end - begin) % 2 == 0) return false;
    auto number = [&](size_t i, long long& out) {
        if (!isPlainNumber(tokens[i])) return false;
        out = readLeadingInt(tokens[i]);
        return true;
    };
    long long sum = 0, term = 0;
    char pending = '+';
    if (!number(begin, term)) return false;
    for (size_t i = begin + 1; i < end; i += 2) {
        long long next = 0;
        if (!isOperator(tokens[i]) || !number(i + 1, next)) return false;
        char op = tokens[i][0];
        if (op == '*') {
            term *= next;
        } else if (op == '/') {
            if (next == 0 || term % next != 0) return false;
            term /= next;
        } else {
            sum = pending == '+' ? sum + term : sum - term;
            if (sum < 0) return false;
            pending = op;
            term = next;
        }
    }
    sum = pending == '+' ? sum + term : sum - term;
    if (sum < 0) return false;
    value = sum;
    return true;
}

bool isExactlyTrue(const std::vector<std::string>& texts) {
    const size_t n = texts.size();
    if (n < 3 || n % 2 == 0) return false;
    const bool resultFirst = texts[1] == "=";
    if (!resultFirst && texts[n - 2] != "=") return false;
    const std::string& result = resultFirst ? texts[0] : texts[n - 1];
    Fraction value;
    if (!isDigits(result) || !exactFraction(texts, resultFirst ? 2 : 0, resultFirst ? n : n - 2, value))
        return false;
    return value.den == 1 && value.num == std::stoll(result);
}

std::vector<std::string> acceptedFalseFillings(const PuzzleData& puzzle) {
    return FalseFillingSearch(puzzle).run();
}

std::vector<std::string> otherTilesThatHold(const PuzzleData& puzzle) {
    return findOtherTilesThatHold(puzzle);
}

std::vector<std::string> validatePuzzle(const PuzzleData& puzzle, int expectedLines) {
    return PuzzleChecker(puzzle, expectedLines).run();
}

std::vector<std::string> validateLayout(const PuzzleData& puzzle) {
    return PuzzleChecker(puzzle, static_cast<int>(puzzle.lines.size())).runLayout();
}

std::vector<std::string> validatePuzzleFile(const eng::StringDictionary& dic, int fileIndex) {
    std::vector<std::string> problems;
    for (int p = 1; p <= kPuzzlesPerFile; ++p) {
        int level = fileIndex * kPuzzlesPerFile + p;
        PuzzleData puzzle = parsePuzzle(dic, p, boardSizeForLevel(level));
        auto count = dic.find("ciNum" + std::to_string(p));
        int expected = count == dic.end() ? 0 : readLeadingInt(count->second);
        for (const std::string& text : validatePuzzle(puzzle, expected))
            problems.push_back("level " + std::to_string(level) + ": " + text);
    }
    return problems;
}
