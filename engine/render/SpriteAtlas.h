#pragma once
// A packed picture plus an index of named rectangles in it (format: docs/assets-format.md).
// A name that is not in the atlas gives an empty sprite, silently: callers look names up
// speculatively (icons that some items lack).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
  public:
    // Reads the index; entries that are malformed or lie outside the picture are skipped with
    // one log line naming how many. A null texture gives an atlas whose sprites are empty.
    // Null, with *error filled, when the index itself is unreadable.
    static std::shared_ptr<SpriteAtlas> Parse(std::string_view indexJson, TextureHandle texture,
                                              std::string name, std::string* error = nullptr);

    Sprite GetSprite(std::string_view spriteName) const;
    bool Has(std::string_view spriteName) const;
    std::size_t Count() const { return sprites_.size(); }
    std::vector<std::string> Names() const;  // sorted
    const std::string& Name() const { return name_; }
    const TextureHandle& GetTexture() const { return texture_; }

  private:
    std::string name_;
    TextureHandle texture_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

using SpriteAtlasHandle = std::shared_ptr<const SpriteAtlas>;

}  // namespace engine
