/*
 * Turns equally sized RGBA frames into the bytes of an animated GIF. Encode checks the sizes,
 * Histogram and ChoosePalette boil the frames' colours down to one shared palette, MapRows
 * replaces pixels by palette indices on several threads, and cgif writes the indexed frames in
 * turn into a byte vector. Alpha is ignored: colours travel as packed 0xRRGGBB values. The palette
 * must be final before the mapping starts, and the mapping finished before cgif gets a frame,
 * since the steps share these buffers without locks.
 */
#include "engine/gif/GifEncoder.h"

#include <cgif.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>

#include <fmt/format.h>

namespace engine::gif {

namespace {

// One palette slot stays free: the writer takes it for "same as the previous frame".
constexpr int kColours = 255;
// Six of eight bits are kept, so channel values 0 to 3 share a step; three channels give 2^18 =
// 262144 bins.
constexpr int kBits = 6;  // histogram precision per channel
constexpr int kBins = 1 << (3 * kBits);

// The sums are 64-bit because a 32-bit one could overflow after about 16.8 million pixels of value
// 255. They keep the mean colour exact although the bin itself is coarse.
struct Bin {
    std::uint32_t count = 0;
    std::uint64_t r = 0, g = 0, b = 0;
};

// A histogram bin with its mean colour, for choosing the palette.
struct Point {
    float r, g, b;
    float weight;
};

inline std::uint32_t Rgb(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

// Red lands in the top six bits, green in the middle, blue in the lowest: (8, 4, 255) becomes 2,
// 1, 63 and bin 2*4096 + 1*64 + 63 = 8319. White gives 262143, the last bin.
inline int BinOf(std::uint32_t rgb) {
    constexpr int s = 8 - kBits;
    return static_cast<int>((((rgb >> 16) & 0xff) >> s) << (2 * kBits) |
                            (((rgb >> 8) & 0xff) >> s) << kBits | ((rgb & 0xff) >> s));
}

void Count(std::vector<Bin>& bins, std::uint32_t rgb) {
    Bin& b = bins[static_cast<std::size_t>(BinOf(rgb))];
    ++b.count;
    b.r += (rgb >> 16) & 0xff;
    b.g += (rgb >> 8) & 0xff;
    b.b += rgb & 0xff;
}

// The colours that appear: every pixel of the first frame and the pixels that change after it
// (what stays the same is already counted once).
std::vector<Point> Histogram(const std::vector<PixelImage>& frames) {
    std::vector<Bin> bins(kBins);
    const std::size_t n = frames[0].rgba.size() / 4;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::uint8_t* cur = frames[i].rgba.data();
        const std::uint8_t* prev = i ? frames[i - 1].rgba.data() : nullptr;
        for (std::size_t p = 0; p < n; ++p) {
            const std::uint32_t c = Rgb(cur + 4 * p);
            // A still background would otherwise gain weight with each frame and crowd out colours
            // that appear briefly.
            if (prev && Rgb(prev + 4 * p) == c) continue;
            Count(bins, c);
        }
    }
    std::vector<Point> points;
    for (const Bin& b : bins) {
        if (!b.count) continue;
        const float w = static_cast<float>(b.count);
        points.push_back({static_cast<float>(b.r) / w, static_cast<float>(b.g) / w,
                          static_cast<float>(b.b) / w, w});
    }
    return points;
}

// A run of points in the shared array; splitting sorts only inside the run, so the ranges of other
// boxes stay valid.
struct Box {
    std::size_t begin, end;  // range of points
    double error = 0;        // weighted squared spread
    int axis = 0;            // of the largest spread
};

// For each channel the spread is sum(w*v*v) - sum(w*v)^2 / sum(w). Two points of weight 1 at red
// 10 and 20 give 500 - 900 / 2 = 50.
void Measure(Box& box, const std::vector<Point>& pts) {
    double w = 0, m[3] = {0, 0, 0}, q[3] = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const Point& p = pts[i];
        const double v[3] = {p.r, p.g, p.b};
        w += p.weight;
        for (int a = 0; a < 3; ++a) {
            m[a] += p.weight * v[a];
            q[a] += p.weight * v[a] * v[a];
        }
    }
    box.error = 0;
    double best = -1;
    for (int a = 0; a < 3; ++a) {
        const double var = w > 0 ? q[a] - m[a] * m[a] / w : 0;
        box.error += var;
        if (var > best) best = var, box.axis = a;
    }
    // A single point cannot be split; an exact zero, free of rounding residue, keeps ChoosePalette
    // from trying.
    if (box.end - box.begin < 2) box.error = 0;
}

float Axis(const Point& p, int a) {
    return a == 0 ? p.r : a == 1 ? p.g : p.b;
}

// Median cut by squared error, then a few rounds of moving each colour to the mean of the
// points nearest to it.
std::vector<std::array<float, 3>> ChoosePalette(std::vector<Point>& pts) {
    std::vector<Box> boxes;
    boxes.push_back({0, pts.size()});
    Measure(boxes[0], pts);
    while (static_cast<int>(boxes.size()) < kColours) {
        auto it = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& a, const Box& b) { return a.error < b.error; });
        if (it->error <= 0) break;
        Box box = *it;
        const int a = box.axis;
        std::sort(pts.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  pts.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [a](const Point& x, const Point& y) { return Axis(x, a) < Axis(y, a); });
        double total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) total += pts[i].weight;
        double acc = 0;
        std::size_t cut = box.begin + 1;
        // Walks to the weighted median and stops one point short of the end, so both halves get at
        // least one point. Weights 1, 1, 2 reach half of 4 at the second point, so the cut leaves
        // two points and one.
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            acc += pts[i].weight;
            cut = i + 1;
            if (acc >= total / 2) break;
        }
        Box lo{box.begin, cut}, hi{cut, box.end};
        Measure(lo, pts);
        Measure(hi, pts);
        *it = lo;
        // push_back may move the array and invalidate `it`, so the low half has to be stored
        // first.
        boxes.push_back(hi);
    }
    std::vector<std::array<float, 3>> pal;
    for (const Box& b : boxes) {
        double w = 0, r = 0, g = 0, bl = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            w += pts[i].weight;
            r += pts[i].weight * pts[i].r;
            g += pts[i].weight * pts[i].g;
            bl += pts[i].weight * pts[i].b;
        }
        if (w > 0)
            pal.push_back(
                {static_cast<float>(r / w), static_cast<float>(g / w), static_cast<float>(bl / w)});
    }
    // Each round assigns the points to their nearest entry, then moves the entry to their weighted
    // mean; an entry that won no points keeps its colour. A single entry is already the mean of
    // all points.
    for (int round = 0; round < 2 && pal.size() > 1; ++round) {
        std::vector<std::array<double, 4>> sums(pal.size(), {0, 0, 0, 0});
        for (const Point& p : pts) {
            std::size_t best = 0;
            float bestD = std::numeric_limits<float>::max();
            for (std::size_t k = 0; k < pal.size(); ++k) {
                const float dr = p.r - pal[k][0], dg = p.g - pal[k][1], db = p.b - pal[k][2];
                const float d = dr * dr + dg * dg + db * db;
                if (d < bestD) bestD = d, best = k;
            }
            auto& s = sums[best];
            s[0] += p.weight * p.r, s[1] += p.weight * p.g, s[2] += p.weight * p.b;
            s[3] += p.weight;
        }
        for (std::size_t k = 0; k < pal.size(); ++k)
            if (sums[k][3] > 0)
                pal[k] = {static_cast<float>(sums[k][0] / sums[k][3]),
                          static_cast<float>(sums[k][1] / sums[k][3]),
                          static_cast<float>(sums[k][2] / sums[k][3])};
    }
    return pal;
}

// The nearest palette entry of a colour, remembered in a small direct-mapped table since a
// screen has far fewer colours than pixels.
class Mapper {
  public:
    // Keeps a reference to the palette, which must outlive the mapper. Lookups change the cache,
    // so each thread needs a mapper of its own.
    explicit Mapper(const std::vector<std::array<int, 3>>& palette) : pal_(palette) {
        keys_.fill(kEmpty);
    }
    std::uint8_t operator()(std::uint32_t rgb) {
        // Multiplicative hash: the top 16 bits of the 32-bit product select one of 65536 slots.
        // Colliding colours overwrite each other, which costs a new search but never gives a wrong
        // index, since the full colour is compared.
        const std::uint32_t h = (rgb * 2654435761u) >> (32 - kCacheBits);
        if (keys_[h] == rgb) return values_[h];
        const int r = static_cast<int>((rgb >> 16) & 0xff), g = static_cast<int>((rgb >> 8) & 0xff),
                  b = static_cast<int>(rgb & 0xff);
        int best = 0, bestD = std::numeric_limits<int>::max();
        for (std::size_t k = 0; k < pal_.size(); ++k) {
            const int dr = r - pal_[k][0], dg = g - pal_[k][1], db = b - pal_[k][2];
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestD) {
                bestD = d, best = static_cast<int>(k);
                if (d == 0) break;
            }
        }
        keys_[h] = rgb;
        values_[h] = static_cast<std::uint8_t>(best);
        return values_[h];
    }

  private:
    static constexpr int kCacheBits = 16;
    // Colours use 24 bits, so no key can equal this marker.
    static constexpr std::uint32_t kEmpty = 0xffffffffu;
    const std::vector<std::array<int, 3>>& pal_;
    std::array<std::uint32_t, 1u << kCacheBits> keys_;
    std::array<std::uint8_t, 1u << kCacheBits> values_{};
};

// Indexes rows [y0, y1) of every frame; a pixel equal to the one before it in time keeps its
// index without a search.
void MapRows(const std::vector<PixelImage>& frames, const std::vector<std::array<int, 3>>& pal,
             std::vector<std::vector<std::uint8_t>>& out, int y0, int y1) {
    auto mapper = std::make_unique<Mapper>(pal);
    const std::size_t w = static_cast<std::size_t>(frames[0].width);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const std::uint8_t* cur = frames[f].rgba.data();
        const std::uint8_t* prev = f ? frames[f - 1].rgba.data() : nullptr;
        std::uint8_t* idx = out[f].data();
        const std::uint8_t* prevIdx = f ? out[f - 1].data() : nullptr;
        for (std::size_t p = static_cast<std::size_t>(y0) * w; p < static_cast<std::size_t>(y1) * w;
             ++p) {
            const std::uint32_t c = Rgb(cur + 4 * p);
            // The previous frame's index for this row was written earlier by this same call, so
            // bands can run in parallel without waiting for each other.
            idx[p] = prev && Rgb(prev + 4 * p) == c ? prevIdx[p] : (*mapper)(c);
        }
    }
}

// Write callback for cgif; the context is the output vector, which must stay alive until the
// writer is closed.
int WriteToVector(void* context, const std::uint8_t* data, const std::size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), data, data + n);
    return CGIF_OK;
}

struct GifCloser {
    void operator()(CGIF* g) const { cgif_close(g); }
};

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

// Rounds 100 / fps to the nearest hundredth: 30 gives 115 / 30 = 3, 60 gives 130 / 60 = 2. From
// 201 on the division yields 0 and the minimum of 1 applies. A rate of zero or less falls back to
// 10, a tenth of a second.
int DelayFor(int fps) {
    if (fps <= 0) return 10;
    return std::max(1, (100 + fps / 2) / fps);
}

std::optional<std::vector<std::uint8_t>> Encode(const std::vector<PixelImage>& frames,
                                                const EncodeOptions& options, std::string* error) {
    if (frames.empty()) return std::vector<std::uint8_t>{};
    const int w = frames[0].width, h = frames[0].height;
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535) {
        Fail(error, fmt::format("frame size {}x{} cannot be a GIF", w, h));
        return std::nullopt;
    }
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    for (const PixelImage& f : frames)
        if (f.width != w || f.height != h || f.rgba.size() < bytes) {
            Fail(error, "frames of different sizes");
            return std::nullopt;
        }
    auto cancelled = [&] { return options.cancel && options.cancel->load(); };

    std::vector<Point> points = Histogram(frames);
    const auto chosen = ChoosePalette(points);
    std::vector<std::array<int, 3>> pal;
    std::vector<std::uint8_t> gifPalette;
    for (const auto& c : chosen) {
        std::array<int, 3> q;
        for (int a = 0; a < 3; ++a) q[a] = std::clamp(static_cast<int>(c[a] + 0.5f), 0, 255);
        pal.push_back(q);
        for (int a = 0; a < 3; ++a) gifPalette.push_back(static_cast<std::uint8_t>(q[a]));
    }
    if (cancelled()) {
        Fail(error, "cancelled");
        return std::nullopt;
    }

    std::vector<std::vector<std::uint8_t>> indexed(frames.size());
    for (auto& f : indexed) f.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int threads = std::clamp(options.threads, 1, 16);
    {
        std::vector<std::thread> pool;
        // Rounded up so the bands cover all rows: 10 rows on 4 threads give bands of 3, 3, 3 and
        // 1. With few rows the last bands may be empty and get no thread (5 rows: 2, 2, 1).
        const int band = (h + threads - 1) / threads;
        for (int t = 1; t < threads; ++t) {
            const int y0 = t * band, y1 = std::min(h, y0 + band);
            if (y0 < y1)
                pool.emplace_back(MapRows, std::cref(frames), std::cref(pal), std::ref(indexed), y0,
                                  y1);
        }
        MapRows(frames, pal, indexed, 0, std::min(h, band));
        for (auto& t : pool) t.join();
    }

    std::vector<std::uint8_t> out;
    out.reserve(bytes / 8);
    CGIF_Config config{};
    config.pGlobalPalette = gifPalette.data();
    config.numGlobalPaletteEntries = static_cast<std::uint16_t>(pal.size());
    config.attrFlags = CGIF_ATTR_IS_ANIMATED | (options.loop ? 0 : CGIF_ATTR_NO_LOOP);
    config.width = static_cast<std::uint16_t>(w);
    config.height = static_cast<std::uint16_t>(h);
    config.numLoops = CGIF_INFINITE_LOOP;
    config.pWriteFn = WriteToVector;
    config.pContext = &out;
    // Declared after `out` and the palette, so on an early return it is closed first, while the
    // buffers it was given still exist.
    std::unique_ptr<CGIF, GifCloser> gif(cgif_newgif(&config));
    if (!gif) {
        Fail(error, "the GIF writer could not start");
        return std::nullopt;
    }
    const int total = static_cast<int>(frames.size());
    for (int i = 0; i < total; ++i) {
        if (cancelled()) {
            Fail(error, "cancelled");
            return std::nullopt;
        }
        CGIF_FrameConfig fc{};
        fc.pImageData = indexed[static_cast<std::size_t>(i)].data();
        fc.delay = static_cast<std::uint16_t>(std::clamp(options.delayCentiseconds, 1, 65535));
        fc.genFlags = CGIF_FRAME_GEN_USE_TRANSPARENCY | CGIF_FRAME_GEN_USE_DIFF_WINDOW;
        if (cgif_addframe(gif.get(), &fc) != CGIF_OK) {
            Fail(error, fmt::format("the GIF writer failed at frame {}", i + 1));
            return std::nullopt;
        }
        if (options.progress) options.progress(total, i + 1);
    }
    // release() takes the writer from the unique_ptr, so it is closed exactly once; the result is
    // checked here because closing finishes the file.
    if (cgif_close(gif.release()) != CGIF_OK) {
        Fail(error, "the GIF writer could not finish");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::gif
