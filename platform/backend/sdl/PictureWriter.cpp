#include "backend/sdl/PictureWriter.h"

#include <cstdio>

#include <sys/stat.h>

#include <png.h>

namespace eng {

namespace {

struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = "";
    ~PngWrite() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

void pngError(png_structp png, png_const_charp message) {
    char* out = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(out, 256, "%s", message);
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp: only plain values live on this function's stack.
bool writeRows(png_structp png, png_infop info, std::FILE* file, const uint8_t* pixels, int width, int height,
               int pitch) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, pixels + size_t(y) * size_t(pitch));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool writePngFile(const std::string& path, const uint8_t* pixels, int width, int height, int pitch,
                  std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write " + path + ": " + why;
        return false;
    };
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 4) return fail("no picture");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail("cannot create the file");
    bool ok = false;
    PngWrite w;
    {
        w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, w.message, pngError, pngWarning);
        if (w.png) w.info = png_create_info_struct(w.png);
        ok = w.info && writeRows(w.png, w.info, file, pixels, width, height, pitch);
    }
    // A full disk shows at the close as often as at a write.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        // The half-written file goes (never a device or anything else that was there).
        struct stat st {};
        if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(path.c_str());
        return fail(w.message[0] ? w.message : "write failed");
    }
    return true;
}

}  // namespace eng
