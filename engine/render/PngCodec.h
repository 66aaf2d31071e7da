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

// Any SDL surface as RGBA8 (text rendering, loaded pictures). Empty on failure.
PixelImage FromSurface(SDL_Surface* surface);

}  // namespace engine::png
