// tamu_puzzlegen: writes the 200 crossword puzzles to kora/dicData0.xml ... dicData3.xml.
// The output depends only on the fixed seed below, so running it again gives the same
// files. Each written file is read back and checked with the game's own puzzle check.
//
//   tamu_puzzlegen [OUTPUT_DIR]      (default: the kora folder of the source assets)
#include <cstdio>
#include <fstream>
#include <string>

#include "LevelPlan.h"
#include "PuzzleBuilder.h"
#include "PuzzleFileWriter.h"
#include "crossword/PuzzleValidator.h"
#include "resources/PropertyList.h"

namespace {

constexpr uint64_t kSeed = 20240611;
constexpr int kFileCount = kPuzzleLevelCount / kPuzzlesPerFile;

std::optional<PuzzleData> puzzleForLevel(int level) {
    LevelPlan plan = planForLevel(level);
    // Each level has its own stream, so changing one level leaves the others as they were.
    PuzzleBuilder builder(plan, kSeed * 1000003u + static_cast<uint64_t>(level));
    // When the board cannot hold the planned lines, one fewer is better than no puzzle.
    for (int lines = plan.lineCount; lines >= 2; --lines) {
        if (auto puzzle = builder.build(lines)) {
            if (lines != plan.lineCount)
                std::fprintf(stderr, "level %d: %d lines instead of %d\n", level, lines, plan.lineCount);
            puzzle->puzzleNumber = puzzleNumberForLevel(level);
            return puzzle;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir = argc > 1 ? argv[1] : TAMU_SOURCE_ASSETS "/kora";
    for (int file = 0; file < kFileCount; ++file) {
        std::vector<PuzzleData> puzzles;
        for (int p = 1; p <= kPuzzlesPerFile; ++p) {
            int level = file * kPuzzlesPerFile + p;
            auto puzzle = puzzleForLevel(level);
            if (!puzzle) {
                std::fprintf(stderr, "level %d: no puzzle found\n", level);
                return 1;
            }
            puzzles.push_back(std::move(*puzzle));
        }
        std::string text = puzzleFileText(puzzles);

        std::string error;
        auto plist = eng::parsePlist(text, &error);
        if (!plist || !plist->isDict()) {
            std::fprintf(stderr, "file %d does not read back: %s\n", file, error.c_str());
            return 1;
        }
        eng::StringDictionary dic;
        for (const auto& [k, v] : plist->asDict()) dic[k] = v.asString();
        auto problems = validatePuzzleFile(dic, file);
        for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
        if (!problems.empty()) return 1;

        std::string path = outDir + "/dicData" + std::to_string(file) + ".xml";
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
