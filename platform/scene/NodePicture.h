// A node drawn by itself into a picture (with its children, as a screen would draw it),
// at any number of pixels per design unit: what a printed page shows of a screen's part.
// Drawn on the director's device tile by tile (each read back before it is shown), so a
// picture may be larger than the framebuffer; the next frame on screen is drawn whole again.
#pragma once
#include <cstdint>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "scene/Node.h"

namespace eng {

struct PixelPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // 3 bytes a pixel, top row first
    bool empty() const { return width == 0 || height == 0; }
};

// Draws `node` where it stands on screen, cropped to `area` (design units of the screen,
// origin bottom left), `scale` pixels a unit, over `background`. Empty when there is no
// device or it cannot read its drawing back (logged).
PixelPicture drawNodePicture(Node& node, const Rect& area, float scale, Color3 background);

}  // namespace eng
