/*
 * Turns RGBA pixels into a PNG in memory with two parallel passes over the same horizontal bands.
 * EncodeFast first has every row filtered into one shared buffer and joins those threads, then
 * deflates each band of that buffer separately. The join between the passes matters: a band's
 * dictionary is filtered data that another thread wrote. The raw deflate pieces are then appended
 * in band order between a zlib header and a combined Adler-32, and the whole is cut into PNG
 * chunks. A failure gives nullopt and, if the caller passed a string, a message.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace engine::png {

namespace {

// Most significant byte first, as PNG fields and the zlib trailer need: 0x01020304 becomes 01 02
// 03 04.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The type must have four characters; data may be null when n is 0, as for IEND.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
           std::size_t n) {
    Put32(out, static_cast<std::uint32_t>(n));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + n);
    Put32(out, static_cast<std::uint32_t>(
                   crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Predicts with whichever of left (a), above (b) and upper left (c) is closest to a + b - c. With
// 10, 20, 12 the estimate is 18, the distances are 8, 2, 6, and 20 is chosen. Ties must go to a,
// then b, then c, since the reader repeats the same choice.
inline int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row with the filter that leaves the smallest sum of magnitudes (the usual choice): the
// sums first, then only the chosen filter is written.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n, int bpp,
               std::uint8_t* out, std::uint8_t*) {
    std::vector<std::uint8_t> none;  // the first row has zeros above it
    if (!above) none.assign(n, 0);
    const std::uint8_t* up = above ? above : none.data();
    const std::size_t b = static_cast<std::size_t>(bpp);
    // Differences are stored modulo 256, so their size is judged as a signed byte: a difference of
    // 255 is stored like -1 and counts as 1.
    auto mag = [](int v) { return static_cast<unsigned>(std::abs(static_cast<std::int8_t>(v))); };
    unsigned sub = 0, upSum = 0, avg = 0, paeth = 0;
    // The first pixel has no left neighbour, so left and upper left are zero: Average halves the
    // byte above and Paeth comes down to Up.
    for (std::size_t i = 0; i < b && i < n; ++i) {
        sub += mag(row[i]);
        upSum += mag(row[i] - up[i]);
        avg += mag(row[i] - (up[i] >> 1));
        paeth += mag(row[i] - up[i]);
    }
    for (std::size_t i = b; i < n; ++i) {
        const int x = row[i], a = row[i - b], c = up[i - b], u = up[i];
        sub += mag(x - a);
        upSum += mag(x - u);
        avg += mag(x - ((a + u) >> 1));
        paeth += mag(x - Paeth(a, u, c));
    }
    int best = 0;
    // Comparisons are strict, so a tie keeps the earlier filter. Filter type 0 (None) is not
    // tried, which is why best + 1 gives the PNG type.
    unsigned bestSum = sub;
    if (upSum < bestSum) best = 1, bestSum = upSum;
    if (avg < bestSum) best = 2, bestSum = avg;
    if (paeth < bestSum) best = 3;
    out[0] = static_cast<std::uint8_t>(best + 1);  // Sub, Up, Average, Paeth
    std::uint8_t* o = out + 1;
    for (std::size_t i = 0; i < n; ++i) {
        // Predictions come from unfiltered bytes, not from earlier output, so no row waits for
        // another and bands can be filtered in parallel.
        const int x = row[i], a = i >= b ? row[i - b] : 0, u = up[i], c = i >= b ? up[i - b] : 0;
        const int p = best == 0 ? a : best == 1 ? u : best == 2 ? (a + u) >> 1 : Paeth(a, u, c);
        o[i] = static_cast<std::uint8_t>(x - p);
    }
}

// Input range and result of one compression job. One thread fills it, and it is read after the
// join.
struct Band {
    std::size_t begin = 0, end = 0;  // bytes of the filtered rows
    std::vector<std::uint8_t> deflated;
    uLong adler = 1;
    bool ok = false;
};

// Handles rows y0 up to but not including y1. The row above is read even across a band border;
// writes stay within the band's own rows.
void FilterBand(const std::vector<std::uint8_t>& pixels, std::size_t rowBytes, int bpp, int y0,
                int y1, std::uint8_t* filtered) {
    std::vector<std::uint8_t> scratch;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = pixels.data() + rowBytes * static_cast<std::size_t>(y);
        FilterRow(row, y > 0 ? row - rowBytes : nullptr, rowBytes, bpp,
                  filtered + (rowBytes + 1) * static_cast<std::size_t>(y), scratch.data());
    }
}

void CompressBand(Band& band, const std::vector<std::uint8_t>& filtered, int level, bool last) {
    const std::uint8_t* data = filtered.data() + band.begin;
    const std::size_t n = band.end - band.begin;
    // Each band's checksum starts afresh at 1; EncodeFast merges them later.
    band.adler = adler32(1, data, static_cast<uInt>(n));
    z_stream z{};
    // Negative window bits give raw deflate without header or trailer, so the pieces can be
    // joined. On failure ok stays false.
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK) return;
    // The 32 KB before the band are its dictionary, so it compresses almost as if one stream.
    if (band.begin > 0) {
        const std::size_t dict = std::min<std::size_t>(band.begin, 32768);
        deflateSetDictionary(&z, data - dict, static_cast<uInt>(dict));
    }
    // The extra 16 bytes leave room for the empty block that a sync flush appends.
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(n)) + 16);
    z.next_in = const_cast<std::uint8_t*>(data);
    z.avail_in = static_cast<uInt>(n);
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    // A sync flush ends on a whole byte without marking the final block, so the next band can
    // follow directly; only the last band closes the stream.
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
    // Short pictures get fewer bands: with 4 threads, 200 rows make 3 bands and 100 rows make 1.
    const int bands = std::min(threads, std::max(1, image.height / 64));
    const std::size_t line = rowBytes + 1;
    std::vector<std::uint8_t> filtered(line * static_cast<std::size_t>(image.height));
    // Integer division spreads the remainder without gaps or overlaps: 200 rows in 3 bands start
    // at 0, 66 and 133.
    auto rowOf = [&](int band) { return image.height * band / bands; };
    {
        std::vector<std::thread> pool;
        // The calling thread takes band 0 itself, so n bands start n - 1 threads.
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

    // The bands are raw deflate, so the zlib header is written by hand here and the checksum
    // trailer after the loop.
    std::vector<std::uint8_t> zdata{0x78, 0x9c};
    uLong adler = 1;
    for (const Band& b : parts) {
        if (!b.ok) {
            if (error) *error = "compression failed";
            return std::nullopt;
        }
        zdata.insert(zdata.end(), b.deflated.begin(), b.deflated.end());
        // Combining needs the uncompressed length of the band being added, not its deflated size.
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.end - b.begin));
    }
    Put32(zdata, static_cast<std::uint32_t>(adler));

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(image.width));
    Put32(ihdr, static_cast<std::uint32_t>(image.height));
    // Eight bits per channel, colour type 2 (RGB) or 6 (RGBA), then the standard compression and
    // filter methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(options.opaque ? 2 : 6), 0, 0, 0});
    Chunk(out, "IHDR", ihdr.data(), ihdr.size());
    // PNG limits a chunk's length to below 2^31. Readers join IDAT chunks, so the stream may be
    // cut anywhere.
    constexpr std::size_t kMaxChunk = 1u << 30;
    for (std::size_t at = 0; at < zdata.size(); at += kMaxChunk)
        Chunk(out, "IDAT", zdata.data() + at, std::min(kMaxChunk, zdata.size() - at));
    Chunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine::png
