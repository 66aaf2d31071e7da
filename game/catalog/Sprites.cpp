#include "game/catalog/Sprites.h"

namespace game {

SpritePtr FindSprite(const SpriteAtlasPtr& atlas, const std::string& name) {
    if (!atlas) return nullptr;
    (void)name;
    return nullptr;
}

}  // namespace game
