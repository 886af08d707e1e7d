// Counted and compared objects (fruit, sweets, shop items, number boxes) must stand out from
// the board they lie on: the outermost ring of each object's silhouette, laid over the
// board's colour, has at least 3:1 contrast with it. The ring is what the eye follows to
// tell one object from the board, whatever the object's own colour (purple grapes on the
// green board measured 1.3:1 by their fill alone).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "resources/Assets.h"
#include "resources/SpriteFrameCache.h"

namespace {

struct Rgb {
    double r, g, b;
};

double channel(double c) {
    c /= 255;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Rgb c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(Rgb a, Rgb b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One sheet frame's pixels, RGBA, row by row from the top.
struct FramePixels {
    int w = 0, h = 0;
    std::vector<Uint8> rgba;
    const Uint8* at(int x, int y) const { return &rgba[size_t(4 * (y * w + x))]; }
};

class CountedObjectsContrast : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
        auto& cache = eng::SpriteFrameCache::instance();
        for (const char* sheet : {"res.plist", "resQuestion.plist", "resQuestion2.plist"})
            ASSERT_TRUE(cache.addSheet(sheet)) << sheet;
    }
    void TearDown() override {
        for (auto& [name, surface] : pictures_) SDL_FreeSurface(surface);
        for (const char* sheet : {"res.plist", "resQuestion.plist", "resQuestion2.plist"})
            eng::SpriteFrameCache::instance().removeSheet(sheet);
    }

    FramePixels pixelsOf(const std::string& frameName) {
        FramePixels out;
        const eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().find(frameName);
        EXPECT_NE(frame, nullptr) << frameName;
        if (!frame) return out;
        SDL_Surface*& picture = pictures_[frame->texture];
        if (!picture) {
            SDL_Surface* loaded = IMG_Load((eng::Assets::root() + "/" + frame->texture).c_str());
            EXPECT_NE(loaded, nullptr) << frame->texture;
            if (!loaded) return out;
            picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
        out.w = int(frame->rect.size.width);
        out.h = int(frame->rect.size.height);
        out.rgba.resize(size_t(4 * out.w * out.h));
        for (int y = 0; y < out.h; ++y)
            for (int x = 0; x < out.w; ++x) {
                const auto* p = static_cast<const Uint8*>(picture->pixels) +
                                (int(frame->rect.origin.y) + y) * picture->pitch + 4 * (int(frame->rect.origin.x) + x);
                std::copy(p, p + 4, &out.rgba[size_t(4 * (y * out.w + x))]);
            }
        return out;
    }

    // The board's colour: the most frequent opaque colour of the plate.
    Rgb boardColour() {
        FramePixels board = pixelsOf("pan.png");
        std::map<Uint32, int> counts;
        for (int y = 0; y < board.h; ++y)
            for (int x = 0; x < board.w; ++x) {
                const Uint8* p = board.at(x, y);
                if (p[3] == 255) ++counts[Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2]];
            }
        auto most = std::max_element(counts.begin(), counts.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_NE(most, counts.end());
        if (most == counts.end()) return {0, 0, 0};
        return {double(most->first >> 16), double(most->first >> 8 & 255), double(most->first & 255)};
    }

    // The median contrast with the board of the object's outermost ring: opaque pixels
    // (alpha at least half) beside a clear one, laid over the board.
    static double ringContrast(const FramePixels& object, Rgb board) {
        auto opaque = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < object.w && y < object.h && object.at(x, y)[3] >= 128;
        };
        std::vector<double> ring;
        for (int y = 0; y < object.h; ++y)
            for (int x = 0; x < object.w; ++x) {
                if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                    continue;
                const Uint8* p = object.at(x, y);
                double a = p[3] / 255.0;
                Rgb over{p[0] * a + board.r * (1 - a), p[1] * a + board.g * (1 - a), p[2] * a + board.b * (1 - a)};
                ring.push_back(contrast(over, board));
            }
        if (ring.empty()) return 0;
        std::nth_element(ring.begin(), ring.begin() + long(ring.size() / 2), ring.end());
        return ring[ring.size() / 2];
    }

    std::map<std::string, SDL_Surface*> pictures_;
};

TEST_F(CountedObjectsContrast, EveryCountedObjectStandsOutFromTheBoard) {
    Rgb board = boardColour();
    std::vector<std::string> objects;
    for (int i = 0; i <= 9; ++i) objects.push_back("f" + std::to_string(i) + ".png");
    for (int i = 0; i <= 10; ++i) objects.push_back("t" + std::to_string(i) + ".png");
    for (int i = 0; i <= 3; ++i) objects.push_back("box" + std::to_string(i) + ".png");
    double lowest = 100;
    std::string lowestName, figures;
    for (const std::string& name : objects) {
        FramePixels object = pixelsOf(name);
        if (object.rgba.empty()) continue;
        double c = ringContrast(object, board);
        EXPECT_GE(c, 3.0) << name << " on the board";
        if (c < lowest) lowest = c, lowestName = name;
        char figure[48];
        std::snprintf(figure, sizeof figure, " %s %.1f", name.c_str(), c);
        figures += figure;
    }
    std::printf("rim contrast against the board:%s\nlowest %.1f:1 (%s)\n", figures.c_str(), lowest, lowestName.c_str());
}

}  // namespace
