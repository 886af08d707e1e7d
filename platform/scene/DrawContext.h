// What a node needs to draw itself: the frame's display list it records into, the
// transform from design units to framebuffer pixels (letter-boxed, y flipped), and a
// stack of clip rectangles.
#pragma once
#include <vector>

#include "scene/DisplayList.h"

namespace eng {

class DrawContext {
public:
    DrawContext(DisplayList& list, const Transform& designToPixels) : list_(list), designToPixels_(designToPixels) {}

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
    void record(DrawCommand command);

    DisplayList& list_;
    Transform designToPixels_;
    std::vector<Rect> clips_;  // framebuffer pixels
};

}  // namespace eng
