#include "scene/NodePicture.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "scene/Director.h"
#include "scene/DisplayList.h"
#include "scene/DrawContext.h"

namespace eng {

PixelPicture drawNodePicture(Node& node, const Rect& area, float scale, Color3 background) {
    PixelPicture picture;
    RenderDevice* device = Director::instance().renderDevice();
    if (!device || scale <= 0 || area.size.width <= 0 || area.size.height <= 0) return picture;
    const Size fb = device->framebufferSize();
    const int tileW = static_cast<int>(fb.width), tileH = static_cast<int>(fb.height);
    const int width = static_cast<int>(std::lround(area.size.width * scale));
    const int height = static_cast<int>(std::lround(area.size.height * scale));
    if (tileW <= 0 || tileH <= 0 || width <= 0 || height <= 0) return picture;

    const Transform parentWorld = node.parent() ? node.parent()->nodeToWorldTransform() : Transform{};
    std::vector<uint8_t> rgba;
    picture.rgb.assign(static_cast<size_t>(width) * height * 3, 0);
    for (int top = 0; top < height; top += tileH) {
        for (int left = 0; left < width; left += tileW) {
            // Design units to this tile's pixels: the area's top-left corner at (-left, -top).
            Transform toPixels{scale, 0, 0, -scale, -scale * area.minX() - left, scale * area.maxY() - top};
            DisplayList list;
            DrawContext ctx(list, toPixels);
            node.visit(ctx, parentWorld);
            // Read back before the frame would be shown: a window never shows these tiles.
            device->beginFrame(Color4{background.r, background.g, background.b, 255});
            list.replay(*device);
            const int w = std::min(tileW, width - left), h = std::min(tileH, height - top);
            if (!device->readPixels(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), rgba)) {
                logWarning("a picture of the screen cannot be read back from this drawing device");
                Director::instance().invalidateFrame();
                return PixelPicture{};
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint8_t* from = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                    uint8_t* to = &picture.rgb[(static_cast<size_t>(top + y) * width + left + x) * 3];
                    to[0] = from[0], to[1] = from[1], to[2] = from[2];
                }
        }
    }
    picture.width = width;
    picture.height = height;
    Director::instance().invalidateFrame();
    return picture;
}

}  // namespace eng
