// Reads a PNG or JPEG picture row by row straight into memory the caller gives (a locked
// texture, or a strip on its way to one), so that a decode never holds the picture twice.
//
// The rows come in the layout SDL_image and SDL_CreateTextureFromSurface gave before, with
// the same values: a picture with transparency (an alpha channel, a transparent palette
// entry or colour) as RGBA bytes (SDL_PIXELFORMAT_RGBA32), one without as 32-bit XRGB
// words with a zero pad byte (SDL_PIXELFORMAT_RGB888). tests/unit/PictureFileTest.cpp
// checks every shipped picture against SDL_image byte for byte.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class PictureFile {
public:
    PictureFile();
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // Reads the header; false (see error()) for a file that is missing, of another kind
    // or damaged.
    bool open(const std::string& path);
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasAlpha() const { return alpha_; }
    // Interlaced rows come in several passes over the whole picture: such a picture can
    // only be read whole (readRows with count == height, from the first row).
    bool wholeOnly() const { return wholeOnly_; }

    // Decodes the next `count` rows into `pixels`, rows `pitch` bytes apart (at least
    // 4 x width); false on a damaged file.
    bool readRows(uint8_t* pixels, int pitch, int count);
    // True while every alpha value read so far is 255 (always for a picture without alpha).
    bool opaqueSoFar() const { return opaque_; }
    const std::string& error() const { return error_; }

    // The decoders' state (PictureFile.cpp).
    struct Png;
    struct Jpeg;

private:
    std::unique_ptr<Png> png_;
    std::unique_ptr<Jpeg> jpeg_;
    int width_ = 0, height_ = 0;
    int rowsRead_ = 0;
    bool alpha_ = false;
    bool wholeOnly_ = false;
    bool opaque_ = true;
    std::string error_;
};

}  // namespace eng
