// atlas_pack LIST OUT_BASE: LIST has "name<TAB>png" lines; writes OUT_BASE.png (the packed
// pictures) and OUT_BASE.json {"size":[w,h],"sprites":{name:{x,y,w,h,pivot}}}. Shelf packing
// by height, 2 px of clear space around every sprite so linear filtering never bleeds.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/common/BleedEdges.h"

namespace fs = std::filesystem;

namespace {

// Builds one texture atlas out of a list of pictures. main loads every picture as an RGBA32
// sprite, sorts the sprites tallest first and lets Pack try a range of widths. Pack writes the
// positions into the sprites themselves, so each trial overwrites the one before and the chosen
// width has to be packed once more before anything is drawn. The sprites are then copied into the
// atlas, their edges are bled into the gaps, and picture and index are written under temporary
// names and renamed last.
struct SurfaceDel {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDel>;

struct Sprite {
    std::string name;
    Surface pic;
    int x = 0, y = 0;
};

// Neighbours share one gap of this size. The edge bleed reaches one pixel outwards, so with 2 each
// gap pixel takes colour from one sprite only.
constexpr int kPad = 2;

// Places the sprites in rows of the given width; returns the height used.
int Pack(std::vector<Sprite>& sprites, int width) {
    int x = kPad, y = kPad, rowH = 0;
    for (auto& s : sprites) {
        // The huge height makes this width lose to any width that fits. A sprite 61 wide needs 65,
        // so it is refused at 64.
        if (s.pic->w + 2 * kPad > width) return INT32_MAX / 2;  // cannot fit at this width
        // x already holds the left gap. At width 64 with two sprites 30 wide, the first sits at 2
        // and x becomes 34; 34 + 30 + 2 = 66, so the second opens a new row.
        if (x + s.pic->w + kPad > width) {
            x = kPad;
            y += rowH + kPad;
            rowH = 0;
        }
        s.x = x;
        s.y = y;
        x += s.pic->w + kPad;
        rowH = std::max(rowH, s.pic->h);
    }
    return y + rowH + kPad;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: atlas_pack LIST OUT_BASE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "atlas_pack: cannot read %s\n", argv[1]);
        return 1;
    }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    std::vector<Sprite> sprites;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto tab = line.find('\t');
        if (tab == std::string::npos) {
            std::fprintf(stderr, "atlas_pack: bad line: %s\n", line.c_str());
            return 1;
        }
        Sprite s;
        s.name = line.substr(0, tab);
        std::string path = line.substr(tab + 1);
        Surface raw(IMG_Load(path.c_str()));
        if (!raw) {
            std::fprintf(stderr, "atlas_pack: cannot load %s: %s\n", path.c_str(), IMG_GetError());
            return 1;
        }
        s.pic.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
        // Names become keys of the JSON object, where a second entry would replace the first.
        for (auto& o : sprites)
            if (o.name == s.name) {
                std::fprintf(stderr, "atlas_pack: %s listed twice\n", s.name.c_str());
                return 1;
            }
        sprites.push_back(std::move(s));
    }
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const Sprite& a, const Sprite& b) { return a.pic->h > b.pic->h; });
    // The power-of-two width that keeps the larger side smallest (GPUs limit both sides).
    int width = 64, best = INT32_MAX;
    // Four 60x60 sprites give height 250 at width 64 and 126 at width 128, so the larger sides are
    // 250 and 128, and 128 wins. On a tie the narrower width stays.
    for (int w = 64; w <= 8192; w *= 2) {
        int side = std::max(w, Pack(sprites, w));
        if (side < best) {
            best = side;
            width = w;
        }
    }
    int height = Pack(sprites, width);
    Surface atlas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(atlas.get(), nullptr, 0);
    nlohmann::json index;
    index["size"] = {width, height};
    index["sprites"] = nlohmann::json::object();
    for (auto& s : sprites) {
        // Blending onto the empty atlas would darken half-transparent pixels; plain copying keeps
        // colour and alpha as loaded.
        SDL_SetSurfaceBlendMode(s.pic.get(), SDL_BLENDMODE_NONE);
        SDL_Rect dst{s.x, s.y, s.pic->w, s.pic->h};
        SDL_BlitSurface(s.pic.get(), nullptr, atlas.get(), &dst);
        index["sprites"][s.name] = {
            {"x", s.x}, {"y", s.y}, {"w", s.pic->w}, {"h", s.pic->h}, {"pivot", {0.5, 0.5}}};
    }
    tools::BleedTransparentEdges(atlas.get());
    const std::string base = argv[2];
    fs::create_directories(fs::path(base).parent_path());
    if (IMG_SavePNG(atlas.get(), (base + ".png.tmp").c_str()) != 0) {
        std::fprintf(stderr, "atlas_pack: cannot write %s.png: %s\n", base.c_str(), IMG_GetError());
        return 1;
    }
    {
        std::ofstream out(base + ".json.tmp");
        out << index.dump(1) << "\n";
        if (!out) {
            std::fprintf(stderr, "atlas_pack: cannot write %s.json\n", base.c_str());
            return 1;
        }
    }
    // An early return above leaves the former pair of files in place.
    fs::rename(base + ".png.tmp", base + ".png");
    fs::rename(base + ".json.tmp", base + ".json");
    std::printf("atlas_pack: %zu sprites in %s.png (%dx%d)\n", sprites.size(), base.c_str(), width,
                height);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
