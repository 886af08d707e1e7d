// SDL2 drawing backend. Implements: textures from picture files (SDL_image), text
// textures (SDL_ttf, wrapped and aligned), textured and filled quads (SDL_RenderGeometry,
// so any affine transform works), clipping, and PNG screenshots of an offscreen
// software renderer (headless mode).
#pragma once
#include <map>
#include <string>

#include "backend/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class SdlRenderDevice : public RenderDevice {
public:
    // Draws into a window.
    explicit SdlRenderDevice(SDL_Window* window);
    // Draws offscreen into a surface of the given size (headless).
    SdlRenderDevice(int width, int height);
    ~SdlRenderDevice() override;

    bool ok() const { return renderer_ != nullptr; }
    Size framebufferSize() const override;
    TextureInfo loadTexture(const std::string& path) override;
    TextureInfo makeTextTexture(const TextRequest& request) override;
    void releaseTexture(int id) override;
    void beginFrame(Color4 clearColor) override;
    void drawTexture(int textureId, const Quad& quad, const Vec2 (&uv)[4], Color4 tint) override;
    void fillQuad(const Quad& quad, Color4 color) override;
    void setClip(const Rect* pixels) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;

private:
    TTF_Font* font(const std::string& path, int size);
    int store(SDL_Texture* t, bool opaque);

    struct Texture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // no transparent pixel: drawn without blending at full opacity
        int mode = 0;         // the blend mode last set on it
    };

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    std::map<int, Texture> textures_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    int nextId_ = 1;
};

}  // namespace eng
