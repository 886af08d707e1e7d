// The pixels of a sheet frame as drawn in its page picture, and the connected areas of
// one colour in them, so that tests can count what a picture really shows (cells of a
// ten-frame, parts of a cut shape, grid lines) instead of trusting its data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace test {

struct FramePixels {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // row by row from the top
    const uint8_t* at(int x, int y) const { return &rgba[size_t(4 * (y * w + x))]; }
    // Opaque and within `tolerance` of the colour 0xRRGGBB in every channel.
    bool is(int x, int y, uint32_t colour, int tolerance = 24) const;
};

// The frame's pixels, read from the page picture its loaded sheet names; empty (and a
// test failure) when the frame is not loaded or its picture does not read.
FramePixels readFramePixels(const std::string& frameName);

struct PixelArea {
    int pixels = 0;
    double centreX = 0, centreY = 0;  // from the top-left corner, y down
};

// The 4-connected areas of pixels of `colour`, largest first, leaving out areas smaller
// than `smallest` pixels (anti-aliased specks).
std::vector<PixelArea> colourAreas(const FramePixels& picture, uint32_t colour, int smallest = 20);

}  // namespace test
