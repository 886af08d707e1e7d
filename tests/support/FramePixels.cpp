#include "support/FramePixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "resources/Assets.h"
#include "resources/SpriteFrameCache.h"

namespace test {

bool FramePixels::is(int x, int y, uint32_t colour, int tolerance) const {
    const uint8_t* p = at(x, y);
    int want[3] = {int(colour >> 16 & 255), int(colour >> 8 & 255), int(colour & 255)};
    if (p[3] < 250) return false;
    for (int c = 0; c < 3; ++c)
        if (std::abs(p[c] - want[c]) > tolerance) return false;
    return true;
}

FramePixels readFramePixels(const std::string& frameName) {
    FramePixels out;
    const eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().find(frameName);
    EXPECT_NE(frame, nullptr) << frameName << " is not a loaded frame";
    if (!frame) return out;
    SDL_Surface* loaded = IMG_Load((eng::Assets::root() + "/" + frame->texture).c_str());
    EXPECT_NE(loaded, nullptr) << frame->texture;
    if (!loaded) return out;
    SDL_Surface* page = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.w = int(frame->rect.size.width);
    out.h = int(frame->rect.size.height);
    out.rgba.resize(size_t(4 * out.w * out.h));
    for (int y = 0; y < out.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(page->pixels) + (int(frame->rect.origin.y) + y) * page->pitch +
                          4 * int(frame->rect.origin.x);
        std::copy(row, row + 4 * out.w, &out.rgba[size_t(4 * y * out.w)]);
    }
    SDL_FreeSurface(page);
    return out;
}

std::vector<PixelArea> colourAreas(const FramePixels& picture, uint32_t colour, int smallest) {
    std::vector<PixelArea> areas;
    std::vector<char> seen(size_t(picture.w * picture.h), 0);
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < picture.h; ++y0)
        for (int x0 = 0; x0 < picture.w; ++x0) {
            if (seen[size_t(y0 * picture.w + x0)] || !picture.is(x0, y0, colour)) continue;
            PixelArea area;
            stack.assign(1, {x0, y0});
            seen[size_t(y0 * picture.w + x0)] = 1;
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                ++area.pixels;
                area.centreX += x;
                area.centreY += y;
                const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    int nx = x + dx[k], ny = y + dy[k];
                    if (nx < 0 || ny < 0 || nx >= picture.w || ny >= picture.h) continue;
                    if (seen[size_t(ny * picture.w + nx)] || !picture.is(nx, ny, colour)) continue;
                    seen[size_t(ny * picture.w + nx)] = 1;
                    stack.push_back({nx, ny});
                }
            }
            if (area.pixels < smallest) continue;
            area.centreX /= area.pixels;
            area.centreY /= area.pixels;
            areas.push_back(area);
        }
    std::sort(areas.begin(), areas.end(), [](const PixelArea& a, const PixelArea& b) { return a.pixels > b.pixels; });
    return areas;
}

}  // namespace test
