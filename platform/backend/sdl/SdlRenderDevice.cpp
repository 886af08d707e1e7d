#include "backend/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "backend/sdl/PictureFile.h"
#include "backend/sdl/PictureWriter.h"
#include "backend/sdl/SdlTextWrap.h"
#include "base/Log.h"

namespace eng {

bool parseRendererChoice(const std::string& text, RendererChoice& out) {
    if (text == "auto") out = RendererChoice::Auto;
    else if (text == "accelerated" || text == "gpu") out = RendererChoice::Accelerated;
    else if (text == "software" || text == "cpu") out = RendererChoice::Software;
    else return false;
    return true;
}

bool isSoftwareRasteriser(const std::string& glRenderer) {
    std::string name;
    for (char c : glRenderer) name += char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

namespace {
// The OpenGL renderer string behind an accelerated SDL renderer, or "" when it is not
// OpenGL (Direct3D, Metal, Vulkan: real GPUs).
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    if (std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// No GPU device node: no driver an accelerated renderer could use (Linux).
bool noGpuDevice() {
#ifdef __linux__
    struct stat st {};
    return ::stat("/dev/dri", &st) != 0;
#else
    return false;
#endif
}
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Window* window, RendererChoice choice) : window_(window) {
    createWindowRenderer(choice);
    if (!renderer_) logError(std::string("cannot create a renderer: ") + SDL_GetError());
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!TTF_WasInit()) TTF_Init();
}

void SdlRenderDevice::createWindowRenderer(RendererChoice choice) {
    std::string why;
    if (choice == RendererChoice::Software) why = "asked for";
    else if (choice == RendererChoice::Auto && noGpuDevice()) why = "no GPU device (/dev/dri)";
    else if (choice == RendererChoice::Auto && SDL_getenv("LIBGL_ALWAYS_SOFTWARE")) why = "LIBGL_ALWAYS_SOFTWARE is set";
    if (why.empty()) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        std::string gl = renderer_ ? glRendererName(renderer_) : "";
        if (!renderer_) {
            why = std::string("no accelerated renderer (") + SDL_GetError() + ")";
        } else if (choice == RendererChoice::Auto && isSoftwareRasteriser(gl)) {
            why = "the accelerated renderer is " + gl + ", a software rasteriser";
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer_, &info);
            logInfo(std::string("renderer: accelerated (") + (info.name ? info.name : "?") +
                    (gl.empty() ? "" : ", " + gl) + ")" + (choice == RendererChoice::Accelerated ? ", asked for" : ""));
            return;
        }
    }
    // Drawn straight into the window's own pixels, never through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = renderer_ != nullptr;
    if (software_) logInfo("renderer: software (SDL software renderer): " + why);
}

SdlRenderDevice::SdlRenderDevice(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    software_ = renderer_ != nullptr;
    if (!renderer_) logError(std::string("cannot create an offscreen renderer: ") + SDL_GetError());
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!TTF_WasInit()) TTF_Init();
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size SdlRenderDevice::framebufferSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Size(float(w), float(h));
}

int SdlRenderDevice::store(SDL_Texture* t, bool opaque) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    int id = nextId_++;
    textures_[id] = Texture{t, opaque, SDL_BLENDMODE_BLEND};
    return id;
}

// The layouts PictureFile reads into: RGBA bytes, or B, G, R, 0 bytes (XRGB words).
constexpr Uint32 kAlphaFormat = SDL_PIXELFORMAT_RGBA32;
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_BGRX8888;
#else
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_RGB888;
#endif
constexpr int kStripRows = 64;

TextureInfo SdlRenderDevice::loadTexture(const std::string& path) {
    if (!renderer_) return {};
    // The rows go straight into the texture (the software renderer's texture is plain
    // memory) or through a strip of 64 rows (a GPU texture): the picture is never held
    // twice, not even for a moment.
    PictureFile file;
    if (!file.open(path)) {
        logError("cannot load picture " + path + ": " + file.error());
        return {};
    }
    const int w = file.width(), h = file.height();
    const Uint32 format = file.hasAlpha() ? kAlphaFormat : kOpaqueFormat;
    SDL_Texture* t = nullptr;
    bool ok = false;
    if (software_) {
        t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = nullptr;
        int pitch = 0;
        if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
            ok = file.readRows(static_cast<uint8_t*>(pixels), pitch, h);
            SDL_UnlockTexture(t);
        }
    } else {
        t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
        const int strip = file.wholeOnly() ? h : std::min(h, kStripRows);
        std::vector<uint8_t> rows(size_t(w) * 4 * size_t(strip));
        ok = t != nullptr;
        for (int y = 0; ok && y < h; y += strip) {
            const int n = std::min(strip, h - y);
            SDL_Rect area{0, y, w, n};
            ok = file.readRows(rows.data(), w * 4, n) && SDL_UpdateTexture(t, &area, rows.data(), w * 4) == 0;
        }
    }
    if (!ok) {
        logError("cannot load picture " + path + ": " + (t ? file.error() : std::string(SDL_GetError())));
        if (t) SDL_DestroyTexture(t);
        return {};
    }
    return {store(t, file.opaqueSoFar()), w, h};
}

TTF_Font* SdlRenderDevice::font(const std::string& path, int size) {
    auto key = std::make_pair(path, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) logError("cannot open font " + path + ": " + TTF_GetError());
    fonts_[key] = f;
    return f;
}

TextureInfo SdlRenderDevice::makeTextTexture(const TextRequest& r) {
    if (!renderer_ || r.text.empty()) return {};
    TTF_Font* f = font(r.fontPath, r.pixelSize);
    if (!f) return {};
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    bool multiLine = r.text.find('\n') != std::string::npos;
    if (r.wrapWidth > 0 || multiLine) {
        s = renderWrappedText(f, r.text, r.wrapWidth > 0 ? r.wrapWidth : 0, r.align);
    } else {
        s = TTF_RenderUTF8_Blended(f, r.text.c_str(), white);
    }
    if (!s) return {};
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    TextureInfo info;
    if (t) info = {store(t, false), s->w, s->h};
    SDL_FreeSurface(s);
    return info;
}

void SdlRenderDevice::releaseTexture(int id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void SdlRenderDevice::beginFrame(Color4 c) {
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

static void toVertices(const Quad& q, const Vec2 (&uv)[4], SDL_Color col, SDL_Vertex (&v)[4]) {
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{q.corner[i].x, q.corner[i].y};
        v[i].color = col;
        v[i].tex_coord = SDL_FPoint{uv[i].x, uv[i].y};
    }
}

void SdlRenderDevice::drawTexture(int textureId, const Quad& quad, const Vec2 (&uv)[4], Color4 tint) {
    auto it = textures_.find(textureId);
    if (!renderer_ || it == textures_.end()) return;
    Texture& t = it->second;
    // Blending an opaque picture changes no pixel but costs several times a plain copy.
    SDL_BlendMode mode = t.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode != t.mode) {
        SDL_SetTextureBlendMode(t.texture, mode);
        t.mode = mode;
    }
    SDL_Vertex v[4];
    toVertices(quad, uv, SDL_Color{tint.r, tint.g, tint.b, tint.a}, v);
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t.texture, v, 4, indices, 6);
}

void SdlRenderDevice::fillQuad(const Quad& quad, Color4 c) {
    if (!renderer_) return;
    SDL_Vertex v[4];
    Vec2 uv[4] = {};
    toVertices(quad, uv, SDL_Color{c.r, c.g, c.b, c.a}, v);
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    // An opaque colour covers what is below whether blended or not; not blending is cheaper.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderDevice::setClip(const Rect* px) {
    if (!renderer_) return;
    if (!px) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{int(std::floor(px->minX())), int(std::floor(px->minY())),
               int(std::ceil(px->size.width)), int(std::ceil(px->size.height))};
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderDevice::endFrame() {
    if (renderer_ && window_) SDL_RenderPresent(renderer_);
    if (renderer_ && surface_) SDL_RenderFlush(renderer_);
}

void SdlRenderDevice::endPartialFrame(const std::vector<Rect>& changed) {
    if (!renderer_) return;
    SDL_RenderFlush(renderer_);
    if (!window_) return;
    // Only the changed areas travel to the screen.
    std::vector<SDL_Rect> rects;
    for (const Rect& r : changed)
        rects.push_back(SDL_Rect{int(r.minX()), int(r.minY()), int(r.size.width), int(r.size.height)});
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) != 0) SDL_RenderPresent(renderer_);
}

bool SdlRenderDevice::saveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    // The script driver says which shot could not be written.
    auto write = [&](SDL_Surface* s) {  // an RGBA32 surface
        if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
        bool ok = writePngFile(path, static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        return ok;
    };
    bool ok = false;
    if (surface_) {
        ok = write(surface_);
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 && write(s);
        SDL_FreeSurface(s);
    }
    return ok;
}

bool SdlRenderDevice::readPixels(const Rect& pixels, std::vector<uint8_t>& rgba) {
    if (!renderer_) return false;
    SDL_Rect r{static_cast<int>(pixels.minX()), static_cast<int>(pixels.minY()), static_cast<int>(pixels.size.width),
               static_cast<int>(pixels.size.height)};
    if (r.w <= 0 || r.h <= 0) return false;
    SDL_RenderFlush(renderer_);
    rgba.resize(static_cast<size_t>(r.w) * r.h * 4);
    return SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, rgba.data(), r.w * 4) == 0;
}

}  // namespace eng
