#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace engine::png {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
           std::size_t n) {
    Put32(out, static_cast<std::uint32_t>(n));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + n);
    Put32(out, static_cast<std::uint32_t>(
                   crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

inline int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row with the filter that leaves the smallest sum of magnitudes (the usual choice).
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n, int bpp,
               std::uint8_t* out, std::uint8_t* scratch) {
    std::uint8_t* cand[4] = {scratch, scratch + n, scratch + 2 * n, scratch + 3 * n};
    unsigned long sums[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const int x = row[i];
        const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
        const int b = above ? above[i] : 0;
        const int c = above && i >= static_cast<std::size_t>(bpp) ? above[i - bpp] : 0;
        const std::uint8_t v[4] = {static_cast<std::uint8_t>(x - a),
                                   static_cast<std::uint8_t>(x - b),
                                   static_cast<std::uint8_t>(x - ((a + b) >> 1)),
                                   static_cast<std::uint8_t>(x - Paeth(a, b, c))};
        for (int k = 0; k < 4; ++k) {
            cand[k][i] = v[k];
            sums[k] += static_cast<unsigned long>(std::abs(static_cast<std::int8_t>(v[k])));
        }
    }
    int best = 0;
    for (int k = 1; k < 4; ++k)
        if (sums[k] < sums[best]) best = k;
    out[0] = static_cast<std::uint8_t>(best + 1);  // Sub, Up, Average, Paeth
    std::memcpy(out + 1, cand[best], n);
}

struct Band {
    std::size_t begin = 0, end = 0;  // bytes of the filtered rows
    std::vector<std::uint8_t> deflated;
    uLong adler = 1;
    bool ok = false;
};

void FilterBand(const std::vector<std::uint8_t>& pixels, std::size_t rowBytes, int bpp, int y0,
                int y1, std::uint8_t* filtered) {
    std::vector<std::uint8_t> scratch(rowBytes * 4);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = pixels.data() + rowBytes * static_cast<std::size_t>(y);
        FilterRow(row, y > 0 ? row - rowBytes : nullptr, rowBytes, bpp,
                  filtered + (rowBytes + 1) * static_cast<std::size_t>(y), scratch.data());
    }
}

void CompressBand(Band& band, const std::vector<std::uint8_t>& filtered, int level, bool last) {
    const std::uint8_t* data = filtered.data() + band.begin;
    const std::size_t n = band.end - band.begin;
    band.adler = adler32(1, data, static_cast<uInt>(n));
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    // The 32 KB before the band are its dictionary, so it compresses almost as if one stream.
    if (band.begin > 0) {
        const std::size_t dict = std::min<std::size_t>(band.begin, 32768);
        deflateSetDictionary(&z, data - dict, static_cast<uInt>(dict));
    }
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(n)) + 16);
    z.next_in = const_cast<std::uint8_t*>(data);
    z.avail_in = static_cast<uInt>(n);
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0;
    band.deflated.resize(band.deflated.size() - z.avail_out);
    deflateEnd(&z);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeFast(const PixelImage& image,
                                                    const WriteOptions& options,
                                                    std::string* error) {
    if (image.Empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        if (error) *error = "empty or truncated picture";
        return std::nullopt;
    }
    const int bpp = options.opaque ? 3 : 4;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * bpp;
    std::vector<std::uint8_t> rgb;
    const std::vector<std::uint8_t>* pixels = &image.rgba;
    if (options.opaque) {
        rgb.resize(rowBytes * static_cast<std::size_t>(image.height));
        const std::size_t n = static_cast<std::size_t>(image.width) * image.height;
        for (std::size_t i = 0; i < n; ++i) std::memcpy(&rgb[i * 3], &image.rgba[i * 4], 3);
        pixels = &rgb;
    }

    const int threads = std::clamp(options.threads, 1, 16);
    const int bands = std::min(threads, std::max(1, image.height / 64));
    const std::size_t line = rowBytes + 1;
    std::vector<std::uint8_t> filtered(line * static_cast<std::size_t>(image.height));
    auto rowOf = [&](int band) { return image.height * band / bands; };
    {
        std::vector<std::thread> pool;
        for (int i = 1; i < bands; ++i)
            pool.emplace_back(FilterBand, std::cref(*pixels), rowBytes, bpp, rowOf(i), rowOf(i + 1),
                              filtered.data());
        FilterBand(*pixels, rowBytes, bpp, 0, rowOf(1), filtered.data());
        for (auto& t : pool) t.join();
    }
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        parts[static_cast<std::size_t>(i)].begin = line * static_cast<std::size_t>(rowOf(i));
        parts[static_cast<std::size_t>(i)].end = line * static_cast<std::size_t>(rowOf(i + 1));
    }
    {
        std::vector<std::thread> pool;
        for (int i = 1; i < bands; ++i)
            pool.emplace_back(CompressBand, std::ref(parts[static_cast<std::size_t>(i)]),
                              std::cref(filtered), options.level, i == bands - 1);
        CompressBand(parts[0], filtered, options.level, bands == 1);
        for (auto& t : pool) t.join();
    }

    std::vector<std::uint8_t> zdata{0x78, 0x9c};
    uLong adler = 1;
    for (const Band& b : parts) {
        if (!b.ok) {
            if (error) *error = "compression failed";
            return std::nullopt;
        }
        zdata.insert(zdata.end(), b.deflated.begin(), b.deflated.end());
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.end - b.begin));
    }
    Put32(zdata, static_cast<std::uint32_t>(adler));

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(image.width));
    Put32(ihdr, static_cast<std::uint32_t>(image.height));
    ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(options.opaque ? 2 : 6), 0, 0, 0});
    Chunk(out, "IHDR", ihdr.data(), ihdr.size());
    constexpr std::size_t kMaxChunk = 1u << 30;
    for (std::size_t at = 0; at < zdata.size(); at += kMaxChunk)
        Chunk(out, "IDAT", zdata.data() + at, std::min(kMaxChunk, zdata.size() - at));
    Chunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine::png
