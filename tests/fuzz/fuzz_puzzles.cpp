// libFuzzer target for the crossword puzzle reader and the board built from it. The input
// gives the values of one puzzle's dictionary keys, one per line: ciNum1, then term1_1,
// pos1_1, vis1_1, ori1_1, term1_2, ... (keys the input does not reach are missing); its
// first byte chooses the normal or the small board. Reading, laying out the grid, the
// playability check, the line check and the puzzle validator must return without a
// crash, a hang or a read out of bounds, and what they hand the board must hold.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Log.h"
#include "crossword/EquationCheck.h"
#include "crossword/PuzzleData.h"
#include "crossword/PuzzleGrid.h"
#include "crossword/PuzzlePlayability.h"
#include "crossword/PuzzleValidator.h"

namespace {

eng::StringDictionary dictionaryOf(const std::string& text) {
    eng::StringDictionary dic;
    static const char* kLineKeys[] = {"term", "pos", "vis", "ori"};
    size_t start = 0;
    for (int index = 0; start <= text.size(); ++index) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string key = index == 0 ? "ciNum1"
                                     : std::string(kLineKeys[(index - 1) % 4]) + "1_" + std::to_string((index - 1) / 4 + 1);
        dic[key] = text.substr(start, end - start);
        start = end + 1;
    }
    return dic;
}

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const int boardSize = data[0] % 2 ? kPuzzleGridSize : kNormalBoardSize;
    eng::StringDictionary dic = dictionaryOf(std::string(reinterpret_cast<const char*>(data + 1), size - 1));

    PuzzleData puzzle = parsePuzzle(dic, 1, boardSize);
    for (const PuzzleLine& line : puzzle.lines)
        for (const PuzzleToken& t : line.tokens) {
            require(t.col >= 0 && t.col < boardSize && t.row >= 0 && t.row < boardSize);
            require(!t.text.empty() && t.text.size() <= size_t(kMaxTokenLength));
        }

    // The cells the board makes, and each line's texts with its blanks empty and filled.
    PuzzleGrid grid(puzzle);
    require(grid.cells().size() <= size_t(kPuzzleGridSize * kPuzzleGridSize));
    require(grid.lineCells().size() == puzzle.lines.size());
    std::vector<bool> solvedLines;
    for (const std::vector<int>& cells : grid.lineCells()) {
        std::vector<std::string> empty, solved;
        for (int c : cells) {
            require(c >= 0 && size_t(c) < grid.cells().size());
            const PuzzleCell& cell = grid.cells()[size_t(c)];
            require(grid.cellAt(cell.col, cell.row) == c);
            empty.push_back(cell.blank ? "" : cell.text);
            solved.push_back(cell.text);
        }
        checkEquationTokens(empty);
        solvedLines.push_back(checkEquationTokens(solved));
    }

    // A board the game agrees to play can be finished with the tray it gets.
    if (unplayableReason(puzzle).empty()) {
        require(grid.blankCount() >= 1);
        for (bool solved : solvedLines) require(solved);
    }
    validatePuzzle(puzzle, int(puzzle.lines.size()));
    return 0;
}
