/*
 * Flattens each puzzle into ordered string pairs, then joins the pairs of all puzzles in one plist
 * dictionary, so keys stay distinct only while puzzle numbers differ.
 */
#include "PuzzleFileWriter.h"

std::vector<std::pair<std::string, std::string>> puzzleEntries(const PuzzleData& puzzle) {
    const std::string p = std::to_string(puzzle.puzzleNumber);
    std::vector<std::pair<std::string, std::string>> out;
    // Keys below count lines from 1, so this value is also the highest k; a puzzle without lines
    // yields this entry alone.
    out.push_back({"ciNum" + p, std::to_string(puzzle.lines.size())});
    for (size_t k = 0; k < puzzle.lines.size(); ++k) {
        const PuzzleLine& line = puzzle.lines[k];
        const std::string suffix = p + "_" + std::to_string(k + 1);
        std::string term, pos, vis;
        // Token j adds its text, one col,row pair and one flag, in step. A shown token at 3,4 then
        // a blank at 4,4 give pos "3,4;4,4" and vis "10".
        for (size_t j = 0; j < line.tokens.size(); ++j) {
            const PuzzleToken& t = line.tokens[j];
            term += t.text;
            if (j > 0) pos += ";";
            pos += std::to_string(t.col) + "," + std::to_string(t.row);
            vis += t.blank ? '0' : '1';
        }
        out.push_back({"term" + suffix, term});
        out.push_back({"pos" + suffix, pos});
        out.push_back({"vis" + suffix, vis});
        out.push_back({"ori" + suffix, line.vertical ? "1" : "0"});
    }
    return out;
}

std::string puzzleFileText(const std::vector<PuzzleData>& puzzles) {
    // Values hold only digits, operators, ',' and ';': nothing to escape in XML.
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // With no puzzles the dict is left empty but the plist is still well formed.
    for (const PuzzleData& puzzle : puzzles)
        for (const auto& [key, value] : puzzleEntries(puzzle))
            xml += "    <key>" + key + "</key>\n    <string>" + value + "</string>\n";
    xml += "</dict>\n</plist>\n";
    return xml;
}
