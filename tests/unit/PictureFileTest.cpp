// The desktop reads pictures with PictureFile straight into their textures. Every picture
// the game ships must come out byte for byte as SDL_image decoded it and
// SDL_CreateTextureFromSurface converted it before (RGBA bytes with transparency, XRGB
// words without), in strips as well as whole, with the opaque pictures told apart; damaged
// files and rows asked for out of order fail with a reason. Shots are written with our own
// PNG writer, and read back by SDL_image as they were written.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "backend/sdl/PictureFile.h"
#include "backend/sdl/PictureWriter.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shippedPictures() {
    std::vector<fs::path> out;
    for (auto& e : fs::recursive_directory_iterator(TAMU_SOURCE_ASSETS)) {
        std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".png" || ext == ".jpg")) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// What the texture held before: the surface SDL_image made, in the format
// SDL_CreateTextureFromSurface chose for it on the software renderer.
SDL_Surface* referenceTexture(const std::string& path, bool& alpha) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    alpha = s->format->Amask != 0;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(s);
    return c;
}

bool allOpaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

TEST(PictureFile, EveryShippedPictureDecodesAsSdlImageDidInStripsAndWhole) {
    auto pictures = shippedPictures();
    ASSERT_GT(pictures.size(), 50u);
    int opaqueOnes = 0, transparentOnes = 0;
    for (const fs::path& p : pictures) {
        SCOPED_TRACE(p.string());
        bool alpha = false;
        SDL_Surface* ref = referenceTexture(p.string(), alpha);
        ASSERT_NE(ref, nullptr) << IMG_GetError();
        for (int strip : {ref->h, 7}) {
            eng::PictureFile file;
            ASSERT_TRUE(file.open(p.string())) << file.error();
            ASSERT_EQ(file.width(), ref->w);
            ASSERT_EQ(file.height(), ref->h);
            ASSERT_EQ(file.hasAlpha(), alpha);
            if (file.wholeOnly()) strip = ref->h;
            const int pitch = ref->w * 4 + 12;  // a pitch wider than the row, as a texture's may be
            std::vector<uint8_t> rows(size_t(pitch) * size_t(strip));
            for (int y = 0; y < ref->h; y += strip) {
                int n = std::min(strip, ref->h - y);
                ASSERT_TRUE(file.readRows(rows.data(), pitch, n)) << file.error();
                for (int i = 0; i < n; ++i) {
                    const Uint8* want = static_cast<const Uint8*>(ref->pixels) + (y + i) * ref->pitch;
                    ASSERT_EQ(std::memcmp(rows.data() + size_t(i) * size_t(pitch), want, size_t(ref->w) * 4), 0)
                        << "row " << y + i << " (strips of " << strip << ")";
                }
            }
            EXPECT_EQ(file.opaqueSoFar(), !alpha || allOpaque(ref));
        }
        (alpha && !allOpaque(ref) ? transparentOnes : opaqueOnes) += 1;
        SDL_FreeSurface(ref);
    }
    EXPECT_GT(opaqueOnes, 0);
    EXPECT_GT(transparentOnes, 0);
}

TEST(PictureFile, DamagedAndForeignFilesFailWithAReason) {
    fs::path dir = fs::temp_directory_path() / ("tamu-picture-file-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    eng::PictureFile file;
    EXPECT_FALSE(file.open((dir / "missing.png").string()));
    EXPECT_NE(file.error().find("cannot open"), std::string::npos);
    EXPECT_FALSE(file.open(write("text.png", "not a picture at all")));
    EXPECT_NE(file.error().find("not a PNG or JPEG"), std::string::npos);

    // A real picture cut short: the header reads, the rows past the cut do not.
    std::ifstream in(std::string(TAMU_SOURCE_ASSETS) + "/qiu.png", std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 2000u);
    ASSERT_TRUE(file.open(write("cut.png", whole.substr(0, whole.size() / 2))));
    std::vector<uint8_t> rows(size_t(file.width()) * 4 * size_t(file.height()));
    EXPECT_FALSE(file.readRows(rows.data(), file.width() * 4, file.height()));
    EXPECT_NE(file.error().find("damaged PNG"), std::string::npos);

    std::ifstream jin(std::string(TAMU_SOURCE_ASSETS) + "/abg.jpg", std::ios::binary);
    std::string jpeg((std::istreambuf_iterator<char>(jin)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(file.open(write("head.jpg", jpeg.substr(0, 40))));
    EXPECT_NE(file.error().find("damaged JPEG"), std::string::npos);

    // Rows past the end are refused, not written.
    ASSERT_TRUE(file.open(std::string(TAMU_SOURCE_ASSETS) + "/qiu.png"));
    std::vector<uint8_t> all(size_t(file.width()) * 4 * size_t(file.height() + 1));
    EXPECT_FALSE(file.readRows(all.data(), file.width() * 4, file.height() + 1));
    fs::remove_all(dir);
}

TEST(PictureWriter, WritesWhatSdlImageReadsBackAndFailsWithoutALeftover) {
    bool alpha = false;
    SDL_Surface* picture = referenceTexture(std::string(TAMU_SOURCE_ASSETS) + "/qiu.png", alpha);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(alpha);
    // Rows further apart than the picture is wide, as a texture's or a window's may be.
    const int w = picture->w, h = picture->h, pitch = w * 4 + 12;
    std::vector<uint8_t> rows(size_t(pitch) * size_t(h), 0xAB);
    for (int y = 0; y < h; ++y)
        std::memcpy(rows.data() + size_t(y) * pitch, static_cast<uint8_t*>(picture->pixels) + y * picture->pitch, size_t(w) * 4);

    fs::path dir = fs::temp_directory_path() / ("tamu-picture-writer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string shot = (dir / "shot.png").string();
    ASSERT_TRUE(eng::writePngFile(shot, rows.data(), w, h, pitch));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->w, w);
    ASSERT_EQ(back->h, h);
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(static_cast<uint8_t*>(back->pixels) + y * back->pitch,
                              static_cast<uint8_t*>(picture->pixels) + y * picture->pitch, size_t(w) * 4), 0)
            << "row " << y;
    SDL_FreeSurface(back);
    SDL_FreeSurface(picture);

    std::string error;
    const std::string nowhere = (dir / "no-such-folder" / "shot.png").string();
    EXPECT_FALSE(eng::writePngFile(nowhere, rows.data(), w, h, pitch, &error));
    EXPECT_NE(error.find(nowhere), std::string::npos) << error;
    EXPECT_FALSE(eng::writePngFile((dir / "empty.png").string(), rows.data(), 0, h, pitch, &error));
    EXPECT_FALSE(fs::exists(dir / "empty.png"));
    fs::remove_all(dir);
}

}  // namespace
