#include "crossword/PuzzleValidator.h"

#include <algorithm>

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
