// One frame's drawing as a list of commands (textured and filled quads, each with its
// clip), recorded by the scene traversal and then played onto the device. Comparing a
// frame's list with the previous one tells whether anything changed and where, so a
// still screen costs nothing and a moving one only redraws the area that moves.
#pragma once
#include <vector>

#include "backend/RenderDevice.h"

namespace eng {

struct DrawCommand {
    int texture = 0;  // 0: a filled quad
    Quad quad;
    Vec2 uv[4];
    Color4 color;
    Rect clip;           // whole framebuffer pixels, as the device applies them
    bool clipped = false;
    Rect bounds;         // the pixels the command can touch (whole pixels, within its clip)

    bool sameAs(const DrawCommand& o) const;
};

class DisplayList {
public:
    void clear() { commands_.clear(); }
    void add(DrawCommand command);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

    // Plays every command onto the device; with `area`, only the pixels inside it change.
    void replay(RenderDevice& device, const Rect* area = nullptr) const;

private:
    std::vector<DrawCommand> commands_;
};

// The whole-pixel rectangles where `after` can look different from `before`, merged into a
// few; empty when both lists draw the same.
std::vector<Rect> changedAreas(const DisplayList& before, const DisplayList& after);

// Whole pixels: x, y rounded down, width and height rounded up, as clipping does.
Rect wholePixels(const Rect& r);
// The overlap of two rectangles (size 0 when they do not meet).
Rect intersection(const Rect& a, const Rect& b);

}  // namespace eng
