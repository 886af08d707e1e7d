// The letter grid a child's name is typed on, for a phone or a tablet without a keyboard:
// A to Z, then the letters the game's language writes names with (Ñ and the accented
// vowels in Spanish, Ä Ö Ü ß in German, ...), then a space and the erase key. Keys sit in
// rows of eight under the name field; a longer alphabet takes a fifth, lower row.
#pragma once
#include <string>
#include <vector>

#include "base/Geometry.h"

struct NameKey {
    enum class Kind { Letter, Space, Erase };
    Kind kind = Kind::Letter;
    std::string letter;  // UTF-8, as shown on the key: a capital (ß has none in names)
    eng::Vec2 centre;    // in the screen's design units
    eng::Size size;
};

// The letters of the grid for a language code ("en", "es", ...): A to Z and the language's own.
std::vector<std::string> g_nameLetters(const std::string& language);

// Every key of the grid, in reading order, placed below `topY` (the top edge of its first row).
std::vector<NameKey> g_nameKeyboard(const std::string& language, float topY);

// What a letter key types after the letter `before` (UTF-8; empty at a word's start): the
// capital at a word's start, the small letter after a letter ("Mia Rose", not "MIA ROSE").
std::string g_nameLetterToType(const std::string& capital, const std::string& before);
