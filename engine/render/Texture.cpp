#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(0, width)), height_(std::max(0, height)), name_(std::move(name)) {}

int RenderTarget::Width() const {
    return texture_ ? texture_->Width() : 0;
}
int RenderTarget::Height() const {
    return texture_ ? texture_->Height() : 0;
}

}  // namespace engine
