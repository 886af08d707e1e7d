// The creation record of every crossword cell and tray option: which board size it is
// for, its token and its grid place. Copied whole into the Tile it makes.
#pragma once
#include <cstring>

struct TileRecord {
    bool smallCells = false;  // small cells (levels above 100)
    char text[11] = {};   // the token; board cells hold at most 3 characters
    int col = 0;          // grid column 0-11
    int row = 0;          // grid row 0-11, row 0 at the bottom

    // Copies a token, cut to what the field holds.
    void setText(const char* token) {
        std::strncpy(text, token ? token : "", sizeof text - 1);
        text[sizeof text - 1] = 0;
    }
};
