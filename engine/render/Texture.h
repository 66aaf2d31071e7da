#pragma once
// A picture owned by a render backend. Handles are shared by every sprite that uses the picture;
// the backend's resources are freed when the last handle goes, or when the backend itself goes
// (a texture that outlives its backend is then only a size).
#include <cstdint>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class Texture {
  public:
    Texture(int width, int height, std::string name = {});
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Where the picture came from ("Dress/07_F/07_F_0001", "target 540x960"), for logs and tests.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the process: an address can be reused by the next picture, this cannot.
    std::uint64_t Serial() const { return serial_; }

  private:
    int width_, height_;
    std::string name_;
    std::uint64_t serial_;
};

// An off-screen picture that a backend draws into; its texture can be drawn like any other
// (a captured picture shown on screen), but not while it is the current target.
class RenderTarget {
  public:
    explicit RenderTarget(TextureHandle texture) : texture_(std::move(texture)) {}
    virtual ~RenderTarget() = default;

    const TextureHandle& AsTexture() const { return texture_; }
    int Width() const;
    int Height() const;

  private:
    TextureHandle texture_;
};

}  // namespace engine
