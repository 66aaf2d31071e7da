#pragma once
// The picture types the catalog records hold; the engine defines them.
#include <memory>
#include <string>

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace game {

using SpritePtr = std::shared_ptr<const engine::Sprite>;
using SpriteAtlasPtr = std::shared_ptr<engine::SpriteAtlas>;

// The sprite of that name, or none when the atlas is missing or lacks it (not reported).
SpritePtr FindSprite(const SpriteAtlasPtr& atlas, const std::string& name);

}  // namespace game
