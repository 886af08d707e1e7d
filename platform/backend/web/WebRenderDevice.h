// Canvas 2D drawing backend for the browser. A picture is decoded (createImageBitmap) when
// the engine asks for it - its size comes from the file's header at once, its pixels a
// moment later (picturesPending) - and its bitmap is closed when the engine lets go of it;
// text is drawn with fillText in the bundled font; quads are drawn through the affine map
// their corners give, tinted through a cached multiplied copy of the texture region. The
// browser side is tamu_web.js.
#pragma once
#include "backend/RenderDevice.h"

namespace eng {

class WebRenderDevice : public RenderDevice {
public:
    Size framebufferSize() const override;
    TextureInfo loadTexture(const std::string& path) override;
    TextureInfo makeTextTexture(const TextRequest& request) override;
    void releaseTexture(int id) override;
    void beginFrame(Color4 clearColor) override;
    void drawTexture(int textureId, const Quad& quad, const Vec2 (&uv)[4], Color4 tint) override;
    void fillQuad(const Quad& quad, Color4 color) override;
    void setClip(const Rect* pixels) override;
    void endFrame() override {}
    bool picturesPending() const override;
    bool readPixels(const Rect& pixels, std::vector<uint8_t>& rgba) override;
};

}  // namespace eng
