// SDL2 drawing backend. Implements: textures from picture files (PictureFile: libpng and
// libjpeg, decoded straight into the texture), text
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

// Which renderer draws into a window. Auto takes the accelerated one on a real GPU and
// SDL's plain software renderer when there is no GPU or the accelerated renderer is
// itself a software rasteriser (llvmpipe, softpipe, swrast): drawing on the CPU through
// OpenGL costs more memory, threads and time than drawing on the CPU directly.
enum class RendererChoice { Auto, Accelerated, Software };
// "auto", "accelerated" / "gpu", "software" / "cpu"; false for anything else.
bool parseRendererChoice(const std::string& text, RendererChoice& out);
// The OpenGL renderer string of a rasteriser that draws on the CPU.
bool isSoftwareRasteriser(const std::string& glRenderer);

class SdlRenderDevice : public RenderDevice {
public:
    // Draws into a window, with the renderer `choice` asks for (the log says which and why).
    SdlRenderDevice(SDL_Window* window, RendererChoice choice);
    // Draws offscreen into a surface of the given size (headless).
    SdlRenderDevice(int width, int height);
    ~SdlRenderDevice() override;

    bool ok() const { return renderer_ != nullptr; }
    bool isSoftware() const { return software_; }
    Size framebufferSize() const override;
    TextureInfo loadTexture(const std::string& path) override;
    TextureInfo makeTextTexture(const TextRequest& request) override;
    void releaseTexture(int id) override;
    void beginFrame(Color4 clearColor) override;
    void drawTexture(int textureId, const Quad& quad, const Vec2 (&uv)[4], Color4 tint) override;
    void fillQuad(const Quad& quad, Color4 color) override;
    void setClip(const Rect* pixels) override;
    void endFrame() override;
    bool keepsPreviousFrame() const override { return software_; }
    void endPartialFrame(const std::vector<Rect>& changed) override;
    bool saveScreenshot(const std::string& path) override;
    bool readPixels(const Rect& pixels, std::vector<uint8_t>& rgba) override;

private:
    TTF_Font* font(const std::string& path, int size);
    int store(SDL_Texture* t, bool opaque);
    void createWindowRenderer(RendererChoice choice);

    struct Texture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // no transparent pixel: drawn without blending at full opacity
        int mode = 0;         // the blend mode last set on it
    };

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // SDL's software renderer: the target keeps its pixels
    std::map<int, Texture> textures_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    int nextId_ = 1;
};

}  // namespace eng
