#pragma once
// The picture types the catalog records hold; the engine defines them.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class SpriteAtlas;
}  // namespace engine

namespace game {

// An empty engine::Sprite stands for no picture.
using SpriteAtlasPtr = std::shared_ptr<const engine::SpriteAtlas>;

// The sprite of that name; empty when the atlas is missing or lacks it (not reported).
engine::Sprite FindSprite(const SpriteAtlasPtr& atlas, const std::string& name);

}  // namespace game
