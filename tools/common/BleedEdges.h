#pragma once
// Gives every fully transparent pixel next to a visible one the visible neighbours' colour
// (weighted by their alpha), keeping it transparent. Linear filtering then blends an edge with
// its own colour instead of the black of empty pixels. Done once, when the pictures are built,
// so the game never spends its start-up on it.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tools {

// `s` must be SDL_PIXELFORMAT_RGBA32.
inline void BleedTransparentEdges(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_LockSurface(s) != 0) return;
    const int w = s->w, h = s->h, pitch = s->pitch;
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    std::vector<std::uint8_t> src(px, px + static_cast<std::size_t>(pitch) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (src[static_cast<std::size_t>(y) * pitch + x * 4 + 3] != 0) continue;
            unsigned r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::uint8_t* n = &src[static_cast<std::size_t>(ny) * pitch + nx * 4];
                    if (n[3] == 0) continue;
                    r += n[0] * unsigned{n[3]};
                    g += n[1] * unsigned{n[3]};
                    b += n[2] * unsigned{n[3]};
                    weight += n[3];
                }
            }
            if (weight == 0) continue;
            std::uint8_t* p = px + static_cast<std::size_t>(y) * pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(r / weight);
            p[1] = static_cast<std::uint8_t>(g / weight);
            p[2] = static_cast<std::uint8_t>(b / weight);
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace tools
