// The floor for the desktop backend: a bare SDL2 program that draws a screen's sprites
// (a draw list the game wrote with the driver's `drawlist` command) in a window with
// SDL's software renderer, every frame whole, at 60 frames a second, and prints the CPU
// time it spent per frame. The benchmark report runs it beside the game.
//
//   tamu_bare_sprites DRAWLIST SECONDS [WIDTH HEIGHT]
//
// A draw-list line: picture path (or "-" for a filled quad or a text), the four corners
// in design pixels (x y, top-left first), the four texture coordinates, and r g b a.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Item {
    SDL_Texture* texture = nullptr;
    SDL_Vertex v[4];
};

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tamu_bare_sprites DRAWLIST SECONDS [WIDTH HEIGHT]\n");
        return 2;
    }
    double seconds = std::atof(argv[2]);
    int width = argc > 4 ? std::atoi(argv[3]) : 540, height = argc > 4 ? std::atoi(argv[4]) : 960;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 2;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Window* window = SDL_CreateWindow("bare sprites", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::ifstream in(argv[1]);
    std::map<std::string, SDL_Texture*> textures;
    std::vector<Item> items;
    float scale = float(width) / 720.0f;
    for (std::string line; std::getline(in, line);) {
        std::istringstream ls(line);
        std::string path;
        float x[4], y[4], u[4], w[4];
        int r, g, b, a;
        if (!(ls >> path)) continue;
        for (int i = 0; i < 4; ++i) ls >> x[i] >> y[i];
        for (int i = 0; i < 4; ++i) ls >> u[i] >> w[i];
        if (!(ls >> r >> g >> b >> a)) continue;
        Item item;
        if (path != "-") {
            auto it = textures.find(path);
            if (it == textures.end()) {
                SDL_Surface* s = IMG_Load(path.c_str());
                SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
                if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                if (s) SDL_FreeSurface(s);
                it = textures.emplace(path, t).first;
            }
            item.texture = it->second;
        }
        for (int i = 0; i < 4; ++i)
            item.v[i] = SDL_Vertex{{x[i] * scale, y[i] * scale}, {Uint8(r), Uint8(g), Uint8(b), Uint8(a)}, {u[i], w[i]}};
        items.push_back(item);
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    double start = cpuSeconds();
    Uint64 freq = SDL_GetPerformanceFrequency(), begin = SDL_GetPerformanceCounter();
    long frames = 0;
    while (double(SDL_GetPerformanceCounter() - begin) / double(freq) < seconds) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (auto& item : items) SDL_RenderGeometry(renderer, item.texture, item.v, 4, indices, 6);
        SDL_RenderPresent(renderer);
        ++frames;
        double spent = double(SDL_GetPerformanceCounter() - frameStart) / double(freq);
        if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
    }
    double cpu = cpuSeconds() - start;
    std::printf("frames %ld cpu_ms_per_frame %.3f cpu_percent %.1f sprites %zu\n", frames, cpu * 1000 / double(frames),
                cpu * 100 / seconds, items.size());
    SDL_Quit();
    return 0;
}
