// Sprite-sheet frames by name, read from sheets in the frames/metadata property-list
// layout that texture packers write (formats 0 to 3: "frame", "offset", "rotated",
// "sourceSize", or the older "x"/"y"/"width"/"height").
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace eng {

struct SpriteFrame {
    std::string texture;  // asset name of the sheet's picture
    Rect rect;            // in the picture, pixels, origin top left; size as displayed
    bool rotated = false; // stored turned 90 degrees clockwise
    Vec2 offset;          // of the trimmed rect from the centre of the original
    Size originalSize;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads every frame of a sheet; false (and a log line) when the sheet is missing or
    // damaged. Loading a sheet again is harmless.
    bool addSheet(const std::string& plistName);
    void removeSheet(const std::string& plistName);
    void removeAll();
    const SpriteFrame* find(const std::string& frameName) const;
    // Adds one frame by hand (tests, generated atlases).
    void addFrame(const std::string& name, const SpriteFrame& frame, const std::string& sheet = "");
    std::vector<std::string> sheets() const;

private:
    struct Entry {
        SpriteFrame frame;
        std::string sheet;
    };
    std::map<std::string, Entry> frames_;
};

// "{{1,2},{3,4}}" and "{1,2}" as packers write them.
Rect parseRectText(const std::string& s);
Vec2 parsePointText(const std::string& s);

}  // namespace eng
