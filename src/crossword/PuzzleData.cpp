#include "crossword/PuzzleData.h"

#include "base/Log.h"
#include "common/TextSplit.h"
#include "crossword/EquationTokens.h"

namespace {

// More lines than a 12 x 12 board can hold mean a damaged count; reading stops there
// instead of logging a missing key for each of a huge number of lines.
constexpr int kMaxLines = 2 * kPuzzleGridSize * kPuzzleGridSize;

const std::string* findKey(const eng::StringDictionary& dic, const std::string& key) {
    auto it = dic.find(key);
    return it == dic.end() ? nullptr : &it->second;
}

std::vector<std::string> piecesOf(const std::string& text, const char* separator) {
    std::vector<std::string> pieces;
    g_splitString(text, {separator}, pieces);
    return pieces;
}

std::string lineKey(const char* name, int puzzle, int line) {
    return name + std::to_string(puzzle) + "_" + std::to_string(line);
}

class LineReader {
public:
    LineReader(const eng::StringDictionary& dic, int puzzle, int line, int boardSize)
        : dic_(dic), puzzle_(puzzle), line_(line), boardSize_(boardSize) {}

    std::optional<PuzzleLine> read() {
        const std::string* term = require("term");
        const std::string* pos = require("pos");
        const std::string* vis = require("vis");
        const std::string* ori = require("ori");
        if (!term || !pos || !vis || !ori) return std::nullopt;

        PuzzleLine out;
        out.number = line_;
        out.vertical = readLeadingInt(*ori) == 1;
        std::vector<std::string> tokens = splitEquationTerm(*term);
        if (tokens.empty()) return fail("the term \"" + *term + "\" has no tokens");
        std::vector<std::string> positions = piecesOf(*pos, ";");
        if (positions.size() < tokens.size())
            return fail(std::to_string(positions.size()) + " positions for " +
                        std::to_string(tokens.size()) + " tokens");
        if (vis->size() < tokens.size())
            return fail(std::to_string(vis->size()) + " visibility flags for " +
                        std::to_string(tokens.size()) + " tokens");

        for (size_t j = 0; j < tokens.size(); ++j) {
            PuzzleToken token;
            token.text = tokens[j];
            if (token.text.empty() || token.text.size() > kMaxTokenLength)
                return fail("token \"" + token.text + "\" must have 1 to 3 characters");
            std::vector<std::string> colRow = piecesOf(positions[j], ",");
            if (colRow.size() != 2)
                return fail("position \"" + positions[j] + "\" is not \"column,row\"");
            token.col = readLeadingInt(colRow[0]);
            token.row = readLeadingInt(colRow[1]);
            if (token.col < 0 || token.col >= boardSize_ || token.row < 0 || token.row >= boardSize_)
                return fail("position " + positions[j] + " is outside the " +
                            std::to_string(boardSize_) + " x " + std::to_string(boardSize_) + " board");
            token.blank = (*vis)[j] == '0';
            out.tokens.push_back(std::move(token));
        }
        return out;
    }

private:
    const std::string* require(const char* name) {
        const std::string* value = findKey(dic_, lineKey(name, puzzle_, line_));
        if (!value) fail("key \"" + lineKey(name, puzzle_, line_) + "\" is missing");
        return value;
    }

    std::nullopt_t fail(const std::string& why) {
        eng::logWarning("puzzle " + std::to_string(puzzle_) + ", line " + std::to_string(line_) +
                        ": " + why + "; the line is left out");
        return std::nullopt;
    }

    const eng::StringDictionary& dic_;
    int puzzle_;
    int line_;
    int boardSize_;
};

}  // namespace

int puzzleFileIndexForLevel(int level) { return (level - 1) / kPuzzlesPerFile; }

std::string puzzleFileForLevel(int level) {
    return "kora/dicData" + std::to_string(puzzleFileIndexForLevel(level)) + ".xml";
}

int puzzleNumberForLevel(int level) {
    int p = level % kPuzzlesPerFile;
    return p == 0 ? kPuzzlesPerFile : p;
}

int boardSizeForLevel(int level) {
    return level > kLastNormalBoardLevel ? kPuzzleGridSize : kNormalBoardSize;
}

PuzzleData parsePuzzle(const eng::StringDictionary& dic, int puzzleNumber, int boardSize) {
    PuzzleData data;
    data.puzzleNumber = puzzleNumber;
    data.boardSize = boardSize < 1 || boardSize > kPuzzleGridSize ? kPuzzleGridSize : boardSize;

    std::string countKey = "ciNum" + std::to_string(puzzleNumber);
    const std::string* count = findKey(dic, countKey);
    if (!count) {
        eng::logWarning("puzzle " + std::to_string(puzzleNumber) + ": key \"" + countKey +
                        "\" is missing; the board stays empty");
        return data;
    }
    int lines = readLeadingInt(*count);
    if (lines < 1) {
        eng::logWarning("puzzle " + std::to_string(puzzleNumber) + ": line count \"" + *count +
                        "\" is below 1; the board stays empty");
        return data;
    }
    if (lines > kMaxLines) {
        eng::logWarning("puzzle " + std::to_string(puzzleNumber) + ": line count " +
                        std::to_string(lines) + " is more than a board holds; reading " +
                        std::to_string(kMaxLines));
        lines = kMaxLines;
    }
    for (int k = 1; k <= lines; ++k)
        if (auto line = LineReader(dic, puzzleNumber, k, data.boardSize).read())
            data.lines.push_back(std::move(*line));
    return data;
}

std::optional<PuzzleData> loadPuzzleForLevel(int level) {
    auto dic = eng::loadStringDictionary(puzzleFileForLevel(level));
    if (!dic) return std::nullopt;
    return parsePuzzle(*dic, puzzleNumberForLevel(level), boardSizeForLevel(level));
}
