// Which characters a font can draw, read from the character map (the cmap table) of its
// TrueType or OpenType file, so that text typed on a keyboard is held to what the labels
// can show on every backend (both draw from the same font files; see canDrawText in
// scene/Label.h).
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng {

class FontCoverage {
public:
    // The characters of a font file's bytes; covers nothing when they are not a font or
    // hold no Unicode character map.
    static FontCoverage read(const std::string& fontFile);
    bool covers(char32_t c) const;
    bool empty() const { return ranges_.empty(); }

private:
    void add(char32_t first, char32_t last);
    std::vector<std::pair<char32_t, char32_t>> ranges_;  // sorted, inclusive
};

// The coverage of an asset font ("fonts/LiberationSans-Bold.ttf"), read once.
const FontCoverage& fontCoverage(const std::string& assetName);
// Forgets every coverage read, so the next call reads the font again (the engine's reset).
void forgetFontCoverage();

// UTF-8 to code points and back; a malformed byte reads as U+FFFD, which no font here has.
std::vector<char32_t> decodeUtf8(const std::string& text);
std::string encodeUtf8(char32_t c);

}  // namespace eng
