// What a drawing backend implements. The engine hands it quads in framebuffer pixels
// (origin top left, y down, already transformed and letter-boxed) and textures it asked
// the backend to load or to make from text. Everything else - layout, transforms,
// timing, input dispatch - lives in the engine, once.
//
// Implemented by: platform/backend/sdl (window and offscreen), platform/backend/web.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace eng {

struct TextureInfo {
    int id = 0;  // 0: no texture
    int width = 0, height = 0;
};

enum class TextAlign { Left, Center, Right };

// A run of text to be turned into a texture of white glyphs on transparent pixels
// (the engine tints it). wrapWidth > 0 wraps lines at that many pixels.
struct TextRequest {
    std::string text;
    std::string fontPath;
    int pixelSize = 12;
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;
};

struct Quad {
    Vec2 corner[4];  // framebuffer pixels: top-left, top-right, bottom-right, bottom-left
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual Size framebufferSize() const = 0;
    // A picture's texture. A backend that decodes asynchronously (the browser) gives the id
    // and size at once and the pixels later: picturesPending() is true until they are in.
    virtual TextureInfo loadTexture(const std::string& path) = 0;
    virtual TextureInfo makeTextTexture(const TextRequest& request) = 0;
    virtual void releaseTexture(int id) = 0;

    virtual void beginFrame(Color4 clearColor) = 0;
    // uv: texture coordinates (0..1) for the four corners in the same order.
    virtual void drawTexture(int textureId, const Quad& quad, const Vec2 (&uv)[4], Color4 tint) = 0;
    virtual void fillQuad(const Quad& quad, Color4 color) = 0;
    // Clip rectangle in framebuffer pixels (x, y top-left based), or none.
    virtual void setClip(const Rect* pixels) = 0;
    virtual void endFrame() = 0;

    // True when the framebuffer keeps what was drawn until it is drawn over (a window
    // surface, a canvas), so a frame may redraw only the areas that changed; then
    // endPartialFrame shows just those areas. A double-buffered GPU swap keeps nothing.
    virtual bool keepsPreviousFrame() const { return false; }
    virtual void endPartialFrame(const std::vector<Rect>& changed) { endFrame(); }

    // Pictures asked for whose pixels are not in yet: the platform draws no frame, and
    // moves no time on, until they are (so a screen never shows without its pictures).
    virtual bool picturesPending() const { return false; }

    // Writes what was drawn last as a PNG file (headless mode).
    virtual bool saveScreenshot(const std::string& path) { return false; }
    // Copies framebuffer pixels (x, y top-left based) as RGBA rows, top row first; false
    // where the drawing cannot be read back.
    virtual bool readPixels(const Rect& pixels, std::vector<uint8_t>& rgba) { return false; }
};

}  // namespace eng
