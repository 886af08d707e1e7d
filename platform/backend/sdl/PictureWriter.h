// Writes a picture as an 8-bit RGBA PNG file (the screenshots). A failed write leaves no
// partial file behind.
#pragma once
#include <cstdint>
#include <string>

namespace eng {

// `pixels` holds `height` rows of `width` RGBA bytes each (SDL_PIXELFORMAT_RGBA32),
// `pitch` bytes apart. False, with the reason in `error`, when the file cannot be written.
bool writePngFile(const std::string& path, const uint8_t* pixels, int width, int height, int pitch,
                  std::string* error = nullptr);

}  // namespace eng
