#include "backend/web/WebRenderDevice.h"

#include <emscripten.h>

#include <cmath>

#include "base/Log.h"
#include "resources/TextureCache.h"

namespace {

// clang-format off
EM_JS(void, tamu_canvas_size, (int* out), {
    HEAP32[out >> 2] = TamuWeb.canvas.width;
    HEAP32[(out >> 2) + 1] = TamuWeb.canvas.height;
});
EM_JS(int, tamu_load_texture, (const char* path, int width, int height), {
    return TamuWeb.loadTexture(UTF8ToString(path), width, height);
});
EM_JS(int, tamu_pictures_pending, (), { return TamuWeb.pending; });
EM_JS(int, tamu_make_text_texture, (const char* text, const char* font, int size, int wrap, int align), {
    return TamuWeb.makeTextTexture(UTF8ToString(text), UTF8ToString(font), size, wrap, align);
});
EM_JS(void, tamu_texture_size, (int id, int* out), { TamuWeb.textureSize(id, out); });
EM_JS(void, tamu_release_texture, (int id), { TamuWeb.releaseTexture(id); });
EM_JS(void, tamu_begin_frame, (int r, int g, int b), { TamuWeb.beginFrame(r, g, b); });
// The corners go through two arrays kept for it: a view made per call would leave garbage
// on every draw of every frame.
EM_JS(void, tamu_draw_texture, (int id, const float* quad, const float* uv, int r, int g, int b, int a), {
    TamuWeb.drawTexture(id, TamuWeb.corners(TamuWeb.quad, quad), TamuWeb.corners(TamuWeb.uv, uv), r, g, b, a);
});
EM_JS(void, tamu_fill_quad, (const float* quad, int r, int g, int b, int a), {
    TamuWeb.fillQuad(TamuWeb.corners(TamuWeb.quad, quad), r, g, b, a);
});
// The canvas's pixels (RGBA rows from the top: getImageData's own layout) into `out`.
EM_JS(int, tamu_read_pixels, (int x, int y, int w, int h, uint8_t* out), {
    try {
        var data = TamuWeb.ctx.getImageData(x, y, w, h).data;
        HEAPU8.set(data, out);
        return 1;
    } catch (e) {
        err('tamu: cannot read the canvas back: ' + e);
        return 0;
    }
});
EM_JS(void, tamu_set_clip, (int on, float x, float y, float w, float h), { TamuWeb.setClip(on, x, y, w, h); });
// clang-format on

void flatten(const eng::Quad& q, float (&out)[8]) {
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = q.corner[i].x;
        out[2 * i + 1] = q.corner[i].y;
    }
}

eng::TextureInfo describe(int id) {
    if (!id) return {};
    int size[2] = {0, 0};
    tamu_texture_size(id, size);
    return {id, size[0], size[1]};
}

}  // namespace

namespace eng {

Size WebRenderDevice::framebufferSize() const {
    int size[2] = {0, 0};
    tamu_canvas_size(size);
    return Size(float(size[0]), float(size[1]));
}

TextureInfo WebRenderDevice::loadTexture(const std::string& path) {
    int width = 0, height = 0;
    if (!readImageSize(path, width, height) || width <= 0 || height <= 0) {
        logError("cannot read picture " + path);
        return {};
    }
    int id = tamu_load_texture(path.c_str(), width, height);
    if (!id) logError("no picture file " + path);
    return describe(id);
}

bool WebRenderDevice::picturesPending() const { return tamu_pictures_pending() > 0; }

bool WebRenderDevice::readPixels(const Rect& pixels, std::vector<uint8_t>& rgba) {
    const int x = static_cast<int>(pixels.minX()), y = static_cast<int>(pixels.minY());
    const int w = static_cast<int>(pixels.size.width), h = static_cast<int>(pixels.size.height);
    const Size canvas = framebufferSize();
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > canvas.width || y + h > canvas.height) return false;
    rgba.resize(static_cast<size_t>(w) * h * 4);
    return tamu_read_pixels(x, y, w, h, rgba.data()) != 0;
}

TextureInfo WebRenderDevice::makeTextTexture(const TextRequest& r) {
    if (r.text.empty()) return {};
    int align = r.align == TextAlign::Left ? 0 : r.align == TextAlign::Right ? 2 : 1;
    int id = tamu_make_text_texture(r.text.c_str(), r.fontPath.c_str(), r.pixelSize, r.wrapWidth, align);
    if (!id) logError("no loaded font for " + r.fontPath);
    return describe(id);
}

void WebRenderDevice::releaseTexture(int id) { tamu_release_texture(id); }

void WebRenderDevice::beginFrame(Color4 c) { tamu_begin_frame(c.r, c.g, c.b); }

void WebRenderDevice::drawTexture(int textureId, const Quad& quad, const Vec2 (&uv)[4], Color4 tint) {
    float q[8], t[8];
    flatten(quad, q);
    for (int i = 0; i < 4; ++i) {
        t[2 * i] = uv[i].x;
        t[2 * i + 1] = uv[i].y;
    }
    tamu_draw_texture(textureId, q, t, tint.r, tint.g, tint.b, tint.a);
}

void WebRenderDevice::fillQuad(const Quad& quad, Color4 c) {
    float q[8];
    flatten(quad, q);
    tamu_fill_quad(q, c.r, c.g, c.b, c.a);
}

void WebRenderDevice::setClip(const Rect* px) {
    if (!px) tamu_set_clip(0, 0, 0, 0, 0);
    // Whole pixels, as on the desktop, so clipped edges stay sharp.
    else tamu_set_clip(1, std::floor(px->minX()), std::floor(px->minY()), std::ceil(px->size.width),
                       std::ceil(px->size.height));
}

}  // namespace eng
