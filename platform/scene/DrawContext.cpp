/*
 * Turns rectangles in a node's own coordinates into framebuffer quads and appends them to the
 * frame's display list; the device is not touched here. Each draw chains the node's world
 * transform with the design-to-pixel one and stamps the innermost clip on the command. Clips nest,
 * so a push and its pop have to enclose exactly the drawing they cut.
 */
#include "scene/DrawContext.h"

#include <algorithm>

namespace eng {

Quad DrawContext::toQuad(const Transform& world, const Rect& r) const {
    Transform t = designToPixels_ * world;
    // Top-left, top-right, bottom-right, bottom-left of the picture (y up in design).
    return Quad{{t.apply({r.minX(), r.maxY()}), t.apply({r.maxX(), r.maxY()}),
                 t.apply({r.maxX(), r.minY()}), t.apply({r.minX(), r.minY()})}};
}

void DrawContext::drawTexture(int textureId, const Transform& world, const Rect& local,
                              const Vec2 (&uv)[4], Color4 tint) {
    if (tint.a == 0 || !textureId) return;
    DrawCommand c;
    c.texture = textureId;
    c.quad = toQuad(world, local);
    for (int i = 0; i < 4; ++i) c.uv[i] = uv[i];
    c.color = tint;
    record(c);
}

void DrawContext::fillRect(const Transform& world, const Rect& local, Color4 color) {
    if (color.a == 0) return;
    DrawCommand c;
    c.quad = toQuad(world, local);
    c.color = color;
    record(c);
}

void DrawContext::record(DrawCommand c) {
    if (!clips_.empty()) {
        c.clipped = true;
        c.clip = clips_.back();
    }
    list_.add(c);
}

void DrawContext::pushClip(const Rect& design) {
    Rect px = designToPixels_.applyToRect(design);
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        float x0 = std::max(px.minX(), c.minX()), y0 = std::max(px.minY(), c.minY());
        float x1 = std::min(px.maxX(), c.maxX()), y1 = std::min(px.maxY(), c.maxY());
        // Each entry is already cut to the one below, so record() needs only the top. Clips that
        // do not meet get size 0, and DisplayList::add() then drops the command.
        px = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(px);
}

void DrawContext::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace eng
