#pragma once
// A PNG writer for large screenshots: rows are filtered and compressed in horizontal bands on
// several threads at once, each band primed with the end of the band before, and joined into
// one stream. Any PNG reader reads the result.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::png {

struct WriteOptions {
    bool opaque = true;  // RGB without alpha
    int level = 6;       // zlib compression level
    int threads = 4;     // bands compressed at once (1: no extra thread)
};

std::optional<std::vector<std::uint8_t>> EncodeFast(const PixelImage& image,
                                                    const WriteOptions& options = {},
                                                    std::string* error = nullptr);

}  // namespace engine::png
