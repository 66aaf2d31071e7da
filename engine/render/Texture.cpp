/*
 * Fixes a texture's size and serial at construction; a render target takes its size from its
 * texture, or 0 without one.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(0, width)), height_(std::max(0, height)), name_(std::move(name)) {
    // Atomic, so textures made on different threads still get distinct serials.
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
}

int RenderTarget::Width() const {
    return texture_ ? texture_->Width() : 0;
}
int RenderTarget::Height() const {
    return texture_ ? texture_->Height() : 0;
}

}  // namespace engine
