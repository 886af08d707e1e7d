// Bitmap fonts in the text .fnt layout ("info", "common", "page", "char" lines), as font
// tools write them.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace eng {

struct BitmapFont {
    struct Char {
        int x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0;
    };
    int lineHeight = 0, base = 0;
    std::string page;  // asset name of the picture
    std::map<int, Char> chars;
};

// nullopt when the text is not a whole font: no page, no characters, a character line cut
// short, fewer characters than the "chars count" line declares (a truncated file), or a
// glyph outside its page (when the page's size is known, pageWidth > 0); `why` says which.
std::optional<BitmapFont> parseBitmapFont(const std::string& text, const std::string& fntAssetName,
                                          std::string* why = nullptr, int pageWidth = 0, int pageHeight = 0);
// Cached; nullptr (and a log line naming the file and the fault) when missing or damaged.
const BitmapFont* loadBitmapFont(const std::string& fntAssetName);
// Lets go of every font loaded (the engine's reset; no label may still show one).
void forgetBitmapFonts();

}  // namespace eng
