// What a node needs to draw itself: the device, the transform from design units to
// framebuffer pixels (letter-boxed, y flipped), and a stack of clip rectangles.
#pragma once
#include <vector>

#include "backend/RenderDevice.h"

namespace eng {

class DrawContext {
public:
    DrawContext(RenderDevice& device, const Transform& designToPixels)
        : device_(device), designToPixels_(designToPixels) {}

    RenderDevice& device() { return device_; }

    // Draws the texture rectangle `uv` (0..1) stretched over the local rectangle `local`
    // under `world` (local -> design units).
    void drawTexture(int textureId, const Transform& world, const Rect& local,
                     const Vec2 (&uv)[4], Color4 tint);
    void fillRect(const Transform& world, const Rect& local, Color4 color);

    // Clips to a rectangle given in design units (intersected with the current clip).
    void pushClip(const Rect& design);
    void popClip();

private:
    Quad toQuad(const Transform& world, const Rect& local) const;
    void applyClip();

    RenderDevice& device_;
    Transform designToPixels_;
    std::vector<Rect> clips_;  // framebuffer pixels
};

}  // namespace eng
