/*
 * Draws the popups' pictures pixel by pixel into RGBA buffers. Shapes are mostly signed distances
 * taken at the pixel's centre, and 0.5 minus the distance is the coverage given to Blend, which
 * makes an edge one pixel wide: half on the outline, full 0.5 inside, none 0.5 outside. Layers go
 * on back to front. Panel, Switch and Icon keep their results in static caches and hand out the
 * same picture again, while Circle, Cross and Paw draw a new one on each call.
 */
#include "game/popup/PopupArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace game {

namespace {

using Image = engine::PixelImage;

std::shared_ptr<Image> Blank(int w, int h) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    // Starts fully transparent, which Blend relies on when it reads the old alpha. The cast comes
    // first so that the product is computed in size_t.
    img->rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    return img;
}

// Signed distance from a point to a rounded rectangle (negative inside).
float RoundedDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    // Clamps the point to the rectangle shrunk by r and measures from there. With sides from 0 to
    // 100 and r = 20, (5, 5) clamps to (20, 20) and gives 21.2 - 20 = 1.2, outside the corner.
    // Points within the shrunken rectangle all give -r, not their true depth. Each side must be at
    // least 2 * r long, or std::clamp gets its limits reversed.
    const float cx = std::clamp(px, x0 + r, x1 - r);
    const float cy = std::clamp(py, y0 + r, y1 - r);
    const float dx = px - cx, dy = py - cy;
    return std::sqrt(dx * dx + dy * dy) - r;
}

// Source-over blend of a colour with coverage into the picture.
void Blend(Image& img, int x, int y, Rgba c, float coverage) {
    if (coverage <= 0) return;
    // There is no range check, so x and y must lie inside the picture.
    const size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
    const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
    const float da = img.rgba[i + 3] / 255.0f;
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](int k, std::uint8_t s) {
        const float d = img.rgba[i + k];
        // Colours are stored without alpha multiplied in, hence the division by oa. A 200 at sa =
        // 0.5 over an opaque 100 gives (100 + 50) / 1 = 150; over an empty pixel it stays 200.
        img.rgba[i + k] = static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    mix(0, c.r);
    mix(1, c.g);
    mix(2, c.b);
    img.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

Rgba Lerp(Rgba a, Rgba b, float t) {
    auto l = [t](std::uint8_t x, std::uint8_t y) {
        // The difference is an int and may be negative: 255 to 214 at t = 0.5 gives 234.5, rounded
        // to 235. Keep t within 0 and 1 so the result fits a byte.
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

using Key = std::tuple<int, int, int, std::uint32_t, std::uint32_t, std::uint32_t, int, int, int,
                       std::uint32_t>;
std::uint32_t Pack(Rgba c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) |
           c.a;
}

}  // namespace

std::shared_ptr<const engine::PixelImage> PopupArt::Panel(const PanelLook& look) {
    static std::map<Key, std::shared_ptr<const Image>> cache;
    // Every field of PanelLook is in the key; a new field left out would make different looks
    // share one picture.
    const Key key{look.width,        look.height,          look.radius,      Pack(look.top),
                  Pack(look.bottom), Pack(look.border),    look.borderWidth, look.shadow,
                  look.bevel,        Pack(look.bevelColor)};
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    // Enlarges a look too small for its slices, which also keeps the limits in RoundedDistance in
    // order. Radius 28 without shadow or bevel has a border of 30 and so needs 2 * 30 + 2 = 62.
    const int w = std::max(look.width, 2 * SliceBorder(look) + 2);
    const int h = std::max(look.height, 2 * SliceBorder(look) + 2);
    auto img = Blank(w, h);
    const float r = static_cast<float>(look.radius);
    const float x0 = 1, x1 = static_cast<float>(w) - 1;
    const float y0 = 1;
    // The lip and the shadow stick out below the face: with h = 64, shadow 6 and bevel 4, the face
    // ends at 53, the lip at 57 and the shadow at 63.
    const float faceBottom = static_cast<float>(h) - 1 - look.shadow - look.bevel;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            if (look.shadow > 0) {
                const float d = RoundedDistance(px, py, x0 + 2, y0 + look.shadow, x1 - 2,
                                                faceBottom + look.bevel + look.shadow, r);
                // Falls from 1 at shadow pixels inside the outline to 0 equally far outside;
                // squared, it is 0.25 on the outline.
                const float s = std::clamp(1 - (d + look.shadow) / (2.0f * look.shadow), 0.f, 1.f);
                Blend(*img, x, y, Rgba{60, 30, 20, 70}, s * s);
            }
            if (look.bevel > 0) {
                const float d =
                    RoundedDistance(px, py, x0, y0 + look.bevel, x1, faceBottom + look.bevel, r);
                Blend(*img, x, y, look.bevelColor, 0.5f - d);
            }
            const float d = RoundedDistance(px, py, x0, y0, x1, faceBottom, r);
            if (d < 0.5f) {
                const float t = std::clamp((py - y0) / std::max(1.0f, faceBottom - y0), 0.f, 1.f);
                Rgba face = Lerp(look.top, look.bottom, t);
                // d never drops below -radius, so a border wider than the radius would cover the
                // whole face. At width 4 the border colour is mixed in by 0.7 at d = -3.8 and
                // fully from -3.5 outwards.
                if (look.borderWidth > 0 && d > -look.borderWidth) {
                    const float edge = std::clamp(d + look.borderWidth + 0.5f, 0.f, 1.f);
                    face = Lerp(face, look.border, edge);
                }
                Blend(*img, x, y, face, 0.5f - d);
            }
        }
    }
    cache[key] = img;
    return img;
}

std::shared_ptr<const engine::PixelImage> PopupArt::Circle(int diameter, Rgba color, Rgba ring,
                                                           int ringWidth) {
    auto img = Blank(diameter, diameter);
    const float c = diameter / 2.0f, r = c - 1;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float d = std::sqrt(dx * dx + dy * dy) - r;
            Rgba face = color;
            if (ringWidth > 0 && d > -ringWidth) face = ring;
            Blend(*img, x, y, face, 0.5f - d);
        }
    }
    return img;
}

std::shared_ptr<const engine::PixelImage> PopupArt::Cross(int size, Rgba color, int thickness) {
    auto img = Blank(size, size);
    // Margin that cuts the bars off before the picture's edge: size 40 with thickness 6 draws only
    // between 4 and 36.
    const float m = thickness * 0.5f + 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Distance to the two diagonals, limited to the square's inner part.
            const float d1 = std::fabs(px - py) / std::sqrt(2.0f);
            const float d2 = std::fabs(px + py - size) / std::sqrt(2.0f);
            const bool inside = px > m && px < size - m && py > m && py < size - m;
            const float d = std::min(d1, d2) - thickness * 0.5f;
            if (inside) Blend(*img, x, y, color, 0.5f - d);
        }
    }
    return img;
}

std::shared_ptr<const engine::PixelImage> PopupArt::Paw(int size, Rgba color) {
    auto img = Blank(size, size);
    struct Blob {
        float cx, cy, rx, ry;
    };
    const float s = static_cast<float>(size);
    const Blob blobs[] = {{0.50f, 0.66f, 0.25f, 0.21f},
                          {0.20f, 0.40f, 0.10f, 0.13f},
                          {0.38f, 0.22f, 0.10f, 0.14f},
                          {0.62f, 0.22f, 0.10f, 0.14f},
                          {0.80f, 0.40f, 0.10f, 0.13f}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float cover = 0;
            for (const Blob& b : blobs) {
                const float dx = (x + 0.5f - b.cx * s) / (b.rx * s);
                const float dy = (y + 0.5f - b.cy * s) / (b.ry * s);
                // The smaller radius turns the scaled distance back into pixels, exactly for a
                // circle and roughly for an ellipse: at size 100, a point 27.5 right of the big
                // pad's centre gives 0.1 * 21 = 2.1 instead of 2.5.
                const float d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(b.rx, b.ry) * s;
                // The highest coverage wins and is blended once, so a translucent colour does not
                // build up where blobs overlap.
                cover = std::max(cover, 0.5f - d);
            }
            Blend(*img, x, y, color, cover);
        }
    }
    return img;
}

std::shared_ptr<const engine::PixelImage> PopupArt::Switch(bool on) {
    static std::shared_ptr<const Image> cache[2];
    if (cache[on]) return cache[on];
    const int w = 200, h = 110;
    auto img = Blank(w, h);
    const Rgba track = on ? Rgba{255, 128, 152, 255} : Rgba{206, 200, 206, 255};
    const Rgba trackDark = on ? Rgba{230, 100, 128, 255} : Rgba{182, 176, 184, 255};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = RoundedDistance(px, py, 4, 8, w - 4.0f, h - 8.0f, (h - 16) / 2.0f);
            const float t = std::clamp((py - 8) / (h - 16.0f), 0.f, 1.f);
            Blend(*img, x, y, Lerp(trackDark, track, t), 0.5f - d);
            // The centre sits on the axis of the track's round end, 47 in from its tip: x = 149
            // when on, 51 when off.
            const float kx = on ? w - 4 - (h - 16) / 2.0f : 4 + (h - 16) / 2.0f;
            const float ky = h / 2.0f;
            const float kd = std::sqrt((px - kx) * (px - kx) + (py - ky) * (py - ky));
            Blend(*img, x, y, Rgba{80, 40, 40, 50}, std::clamp((50 - kd) / 6, 0.f, 1.f));
            Blend(*img, x, y, Rgba{255, 255, 255, 255}, 0.5f - (kd - 42));
        }
    }
    cache[on] = img;
    return img;
}

std::shared_ptr<const engine::PixelImage> PopupArt::Icon(Glyph glyph, bool on) {
    static std::map<int, std::shared_ptr<const Image>> cache;
    // Two slots per glyph, off then on: Cat when on is 2 * 2 + 1 = 5.
    const int key = static_cast<int>(glyph) * 2 + (on ? 1 : 0);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const int n = 120;
    auto img = Blank(n, n);
    const Rgba disc = on ? Rgba{255, 236, 240, 255} : Rgba{236, 232, 236, 255};
    const Rgba ink = on ? Rgba{240, 96, 128, 255} : Rgba{170, 162, 170, 255};
    auto shape = [&](float px, float py) -> float {  // signed distance of the glyph
        auto circle = [](float x, float y, float cx, float cy, float r) {
            return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
        };
        auto box = [](float x, float y, float x0, float y0, float x1, float y1) {
            const float dx = std::fabs(x - (x0 + x1) / 2) - (x1 - x0) / 2;
            const float dy = std::fabs(y - (y0 + y1) / 2) - (y1 - y0) / 2;
            const float ox = std::max(dx, 0.f), oy = std::max(dy, 0.f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.f);
        };
        switch (glyph) {
            case Glyph::Music:
                return std::min({circle(px, py, 44, 82, 13), circle(px, py, 80, 74, 13),
                                 box(px, py, 51, 32, 57, 82), box(px, py, 87, 26, 93, 74),
                                 box(px, py, 51, 26, 93, 38)});
            case Glyph::Sound: {
                float d = box(px, py, 28, 48, 46, 72);
                // The cone: between the box and a wider mouth.
                const float t = std::clamp((px - 46) / 22.0f, 0.f, 1.f);
                const float half = 12 + 18 * t;
                // The half height grows from 12, the same as the box's, at x = 46 to 30 at x = 68.
                // In other columns 99 stands for far away, so std::min ignores the cone.
                const float cone = px >= 44 && px <= 68 ? std::fabs(py - 60) - half : 99;
                d = std::min(d, cone);
                // Two arcs of sound.
                for (float r : {20.f, 34.f}) {
                    // Distance to the circle's line less 3.5 gives a band 7 wide, of which only
                    // the part right of x = 70 is kept.
                    const float ad = std::fabs(circle(px, py, 64, 60, r)) - 3.5f;
                    if (px > 70) d = std::min(d, ad);
                }
                return d;
            }
            case Glyph::Cat: {
                const float head = circle(px, py, 60, 66, 30);
                auto ear = [&](float cx, float dir) {
                    // A triangle as three half planes.
                    const float ax = cx - 14 * dir, ay = 52, bx = cx + 10 * dir, by = 20;
                    const float cxx = cx + 16 * dir, cy = 56;
                    auto edge = [&](float x0, float y0, float x1, float y1) {
                        const float ex = x1 - x0, ey = y1 - y0;
                        const float len = std::sqrt(ex * ex + ey * ey);
                        // Negative on the triangle's inner side, so the maximum of the three edges
                        // is negative only within all of them. The left ear mirrors the right,
                        // which flips the sign; dir = -1 turns it back.
                        return ((px - x0) * ey - (py - y0) * ex) / len * dir;
                    };
                    return std::max(
                        {edge(ax, ay, bx, by), edge(bx, by, cxx, cy), edge(cxx, cy, ax, ay)});
                };
                return std::min({head, ear(40, -1), ear(80, 1)});
            }
        }
        return 99;
    };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float dd = std::sqrt((px - 60) * (px - 60) + (py - 60) * (py - 60)) - 58;
            Blend(*img, x, y, disc, 0.5f - dd);
            Blend(*img, x, y, ink, 0.5f - shape(px, py));
            if (!on) {
                // A slash over the glyph.
                const float sd = std::fabs((px - py)) / std::sqrt(2.0f) - 4;
                // Ends the slash 44 from the centre, 14 short of the disc's rim.
                if (dd < -14) Blend(*img, x, y, Rgba{150, 140, 150, 255}, 0.5f - sd);
            }
        }
    }
    cache[key] = img;
    return img;
}

}  // namespace game
