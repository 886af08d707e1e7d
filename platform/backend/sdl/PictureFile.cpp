/*
 * Decodes PNG through libpng and JPEG through libjpeg into four bytes per pixel in the caller's
 * memory. open() picks the decoder by the file's first bytes, not its extension, and leaves it
 * ready to give the first row; readRows() carries on from there, with rowsRead_ as the position.
 * After a successful open() exactly one of png_ and jpeg_ is set. That object also owns the FILE,
 * so resetting it releases the decoder and closes the file together.
 */
#include "backend/sdl/PictureFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace eng {

// libpng and libjpeg report errors by longjmp: every function below that calls them keeps
// only plain values on its stack, so that nothing is skipped on the way out.

struct PictureFile::Png {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // pngError writes here with a limit of 256, so the two sizes must change together.
    char message[256] = "";
    ~Png() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

struct PictureFile::Jpeg {
    struct Errors {
        // Must stay the first member: jpegError gets a pointer to manager and casts it to the
        // whole Errors.
        jpeg_error_mgr manager;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
    };
    std::FILE* file = nullptr;
    jpeg_decompress_struct info{};
    Errors errors{};
    // Set once jpeg_create_decompress has returned, so the destructor never destroys a struct that
    // was not set up.
    bool created = false;
    std::vector<uint8_t> row;  // one row as the library gives it (RGB)
    ~Jpeg() {
        if (created) jpeg_destroy_decompress(&info);
        if (file) std::fclose(file);
    }
};

namespace {

// libpng needs an error handler that does not return. This one keeps the text in Png::message,
// handed over as the error pointer at creation, and jumps to the setjmp of the function now
// running.
void pngError(png_structp png, png_const_charp message) {
    char* out = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(out, 256, "%s", message);
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

void jpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<PictureFile::Jpeg::Errors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}
void jpegMessage(j_common_ptr) {}

// The header and the transforms that turn every kind of PNG into 8-bit RGBA (with
// transparency) or B, G, R, 0 bytes (without).
bool openPng(png_structp png, png_infop info, std::FILE* file, int* width, int* height, bool* alpha, bool* wholeOnly) {
    // Set again in every function that calls the library, since a jump into a function that has
    // already returned is undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, color = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &color, &interlace, nullptr, nullptr);
    bool transparent = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    bool hasAlpha = (color & PNG_COLOR_MASK_ALPHA) != 0 || transparent;
    if (depth == 16) png_set_strip_16(png);
    // Palette entries become RGB, greys of 1, 2 or 4 bits become 8-bit, and tRNS transparency
    // becomes a real alpha channel.
    if (color == PNG_COLOR_TYPE_PALETTE || depth < 8 || transparent) png_set_expand(png);
    if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!hasAlpha) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    // More than one pass means an interlaced picture. This has to come before
    // png_read_update_info, which fixes the row layout.
    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // readRows() counts on four bytes per pixel: a picture 100 pixels wide must give rows of 400
    // bytes here, or it is refused.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) return false;
    *width = int(w);
    *height = int(h);
    *alpha = hasAlpha;
    *wholeOnly = passes > 1;
    return true;
}

bool readPngRows(png_structp png, uint8_t* pixels, int pitch, int count, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (rows) {
        png_read_image(png, rows);  // every pass over the whole picture
        return true;
    }
    for (int i = 0; i < count; ++i) png_read_row(png, pixels + size_t(i) * size_t(pitch), nullptr);
    return true;
}

bool openJpeg(PictureFile::Jpeg& j) {
    // The handlers and the jump point come before jpeg_create_decompress because that call can
    // already fail.
    j.info.err = jpeg_std_error(&j.errors.manager);
    j.errors.manager.error_exit = jpegError;
    j.errors.manager.output_message = jpegMessage;
    if (setjmp(j.errors.jump)) return false;
    jpeg_create_decompress(&j.info);
    j.created = true;
    jpeg_stdio_src(&j.info, j.file);
    jpeg_read_header(&j.info, TRUE);
    j.info.out_color_space = JCS_RGB;
    j.info.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&j.info);
    jpeg_start_decompress(&j.info);
    return j.info.output_components == 3;
}

bool readJpegRow(PictureFile::Jpeg& j, uint8_t* rgb) {
    if (setjmp(j.errors.jump)) return false;
    JSAMPROW row = rgb;
    return jpeg_read_scanlines(&j.info, &row, 1) == 1;
}

}  // namespace

PictureFile::PictureFile() = default;
PictureFile::~PictureFile() = default;

bool PictureFile::open(const std::string& path) {
    png_.reset();
    jpeg_.reset();
    rowsRead_ = 0;
    opaque_ = true;
    error_.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error_ = "cannot open " + path;
        return false;
    }
    unsigned char magic[8] = {};
    size_t n = std::fread(magic, 1, sizeof magic, f);
    // The decoders read the signature themselves, so they must start at byte 0 again.
    std::rewind(f);
    if (n == 8 && png_sig_cmp(magic, 0, 8) == 0) {
        png_ = std::make_unique<Png>();
        // From here the Png owns the file, so the failure path below closes it through reset().
        png_->file = f;
        png_->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, png_->message, pngError, pngWarning);
        if (png_->png) png_->info = png_create_info_struct(png_->png);
        if (png_->info && openPng(png_->png, png_->info, f, &width_, &height_, &alpha_, &wholeOnly_)) return true;
        // The message lives inside the Png, so it is copied out before reset() destroys it.
        error_ = std::string("damaged PNG ") + path + (png_->message[0] ? std::string(": ") + png_->message : "");
        png_.reset();
        return false;
    }
    if (n >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
        jpeg_ = std::make_unique<Jpeg>();
        jpeg_->file = f;
        if (openJpeg(*jpeg_)) {
            width_ = int(jpeg_->info.output_width);
            height_ = int(jpeg_->info.output_height);
            alpha_ = false;
            wholeOnly_ = false;
            jpeg_->row.resize(size_t(width_) * 3);
            return true;
        }
        error_ = std::string("damaged JPEG ") + path + (jpeg_->errors.message[0] ? std::string(": ") + jpeg_->errors.message : "");
        jpeg_.reset();
        return false;
    }
    std::fclose(f);
    error_ = "not a PNG or JPEG picture: " + path;
    return false;
}

bool PictureFile::readRows(uint8_t* pixels, int pitch, int count) {
    if (count <= 0) return true;
    // With 8 of 10 rows read, asking for 3 more is refused (11 > 10) before the decoder is
    // touched. An interlaced picture passes only with all its rows in one call.
    if (pitch < width_ * 4 || rowsRead_ + count > height_ || (wholeOnly_ && (rowsRead_ != 0 || count != height_))) {
        error_ = "rows asked for out of order";
        return false;
    }
    bool ok = false;
    if (png_) {
        // Built here and not in readPngRows, where a longjmp would skip the vector's destructor.
        std::vector<png_bytep> rows;
        if (wholeOnly_)
            for (int i = 0; i < count; ++i) rows.push_back(pixels + size_t(i) * size_t(pitch));
        ok = readPngRows(png_->png, pixels, pitch, count, rows.empty() ? nullptr : rows.data());
        if (!ok) error_ = std::string("damaged PNG: ") + png_->message;
        // Only pictures with alpha are scanned: the pad byte of the others is 0 and would look
        // transparent. One value below 255 settles it until the next open().
        if (ok && alpha_ && opaque_) {
            for (int y = 0; y < count && opaque_; ++y) {
                const uint8_t* p = pixels + size_t(y) * size_t(pitch) + 3;
                for (int x = 0; x < width_; ++x, p += 4)
                    if (*p != 255) {
                        opaque_ = false;
                        break;
                    }
            }
        }
    } else if (jpeg_) {
        ok = true;
        for (int y = 0; y < count && ok; ++y) {
            ok = readJpegRow(*jpeg_, jpeg_->row.data());
            const uint8_t* in = jpeg_->row.data();
            uint8_t* out = pixels + size_t(y) * size_t(pitch);
            for (int x = 0; ok && x < width_; ++x, in += 3, out += 4) {
                // Swaps RGB to B, G, R, 0, the same layout openPng sets up for a PNG without
                // transparency.
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                out[3] = 0;
            }
        }
        if (!ok) error_ = std::string("damaged JPEG: ") + jpeg_->errors.message;
    }
    if (ok) rowsRead_ += count;
    return ok;
}

}  // namespace eng
