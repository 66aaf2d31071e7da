#pragma once
// PNG (and any picture SDL2_image reads) to and from PixelImage. Errors come back as an empty
// result with a reason; nothing throws.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Surface;

namespace engine::png {

// opaque: write RGB without alpha (screenshots).
std::optional<std::vector<std::uint8_t>> Encode(const PixelImage& image, bool opaque = false,
                                                std::string* error = nullptr);
std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Save goes through an atomic write: a reader never sees half a picture.
bool Save(const std::filesystem::path& file, const PixelImage& image, bool opaque = false,
          std::string* error = nullptr);
std::optional<PixelImage> Load(const std::filesystem::path& file, std::string* error = nullptr);

// Reads a PNG file a band of rows at a time, as RGBA8, so a large picture can go to its texture
// without ever being whole in memory. Interlaced files (their rows come in passes) are refused:
// Load reads those. Errors come back as false with a reason; nothing throws.
class RowReader {
  public:
    RowReader();
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    bool Open(const std::filesystem::path& file, std::string* error = nullptr);
    int width() const { return width_; }
    int height() const { return height_; }
    int rowsRead() const { return next_; }
    // The next `rows` rows (fewer at the bottom) into `out`, `width() * 4` bytes a row.
    bool Read(int rows, std::vector<std::uint8_t>& out, std::string* error = nullptr);

  private:
    struct State;
    std::unique_ptr<State> state_;
    int width_ = 0, height_ = 0, next_ = 0;
};

// Any SDL surface as RGBA8 (text rendering, loaded pictures). Empty on failure.
PixelImage FromSurface(SDL_Surface* surface);

}  // namespace engine::png
