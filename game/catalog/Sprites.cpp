/*
 * Forwards a name lookup to the atlas, guarding against a null pointer.
 */
#include "game/catalog/Sprites.h"

#include "engine/render/SpriteAtlas.h"

namespace game {

engine::Sprite FindSprite(const SpriteAtlasPtr& atlas, const std::string& name) {
    if (!atlas) return {};
    return atlas->GetSprite(name);
}

}  // namespace game
