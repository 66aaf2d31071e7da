/*
 * Turns a JSON index and a texture into named sprites. Parse() rejects an unusable index as a
 * whole, then checks entries one by one, so a bad entry costs only itself. Lookups afterwards read
 * the finished map, and the sprites share the atlas's texture handle.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

using nlohmann::json;

namespace engine {
namespace {

// Accepts integers from 0 to 1048576 and leaves out untouched otherwise. The limit keeps sums such
// as x + w well inside int.
bool ReadInt(const json& obj, const char* key, int& out) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) return false;
    const auto v = it->get<std::int64_t>();
    if (v < 0 || v > 1 << 20) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view indexJson, TextureHandle texture,
                                                std::string name, std::string* error) {
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // tested next.
    json root = json::parse(indexJson.begin(), indexJson.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = "index is not JSON";
        return nullptr;
    }
    auto sprites = root.find("sprites");
    if (sprites == root.end() || !sprites->is_object()) {
        if (error) *error = "index has no \"sprites\" object";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = std::move(name);
    atlas->texture_ = std::move(texture);

    int texW = 0, texH = 0;
    if (atlas->texture_) {
        texW = atlas->texture_->Width();
        texH = atlas->texture_->Height();
        // A size mismatch is only logged. The bounds check below uses the picture's real size, not
        // the index's.
        auto size = root.find("size");
        if (size != root.end() && size->is_array() && size->size() == 2 &&
            ((*size)[0] != texW || (*size)[1] != texH)) {
            log::Errorf("Atlas {}: index says {}x{}, picture is {}x{}", atlas->name_,
                        (*size)[0].dump(), (*size)[1].dump(), texW, texH);
        }
    }
    int skipped = 0;
    for (const auto& [key, entry] : sprites->items()) {
        RectI r;
        if (!entry.is_object() || !ReadInt(entry, "x", r.x) || !ReadInt(entry, "y", r.y) ||
            !ReadInt(entry, "w", r.w) || !ReadInt(entry, "h", r.h) || r.w <= 0 || r.h <= 0) {
            ++skipped;
            continue;
        }
        // Touching the edge is allowed: in a picture 64 wide, x 60 with w 4 ends at 64 and stays,
        // while w 5 is skipped. Without a texture there is nothing to check against.
        if (atlas->texture_ && (r.x + r.w > texW || r.y + r.h > texH)) {
            ++skipped;
            continue;
        }
        // A missing pivot means the centre, but a malformed one drops the entry.
        float px = 0.5f, py = 0.5f;
        auto pivot = entry.find("pivot");
        if (pivot != entry.end()) {
            if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
                !(*pivot)[1].is_number()) {
                ++skipped;
                continue;
            }
            px = (*pivot)[0].get<float>();
            py = (*pivot)[1].get<float>();
        }
        float ppu = Sprite::kDefaultPixelsPerUnit;
        auto ppuIt = entry.find("ppu");
        // A ppu that is not a number keeps the default, and the Sprite constructor replaces zero
        // or negative values.
        if (ppuIt != entry.end() && ppuIt->is_number()) ppu = ppuIt->get<float>();
        // Entries are stored even with a null texture, so Has() can be true for a sprite that is
        // Empty().
        atlas->sprites_.emplace(key, Sprite(atlas->texture_, r, px, py, ppu, key));
    }
    if (skipped > 0) {
        log::Errorf("Atlas {}: {} bad entries skipped", atlas->name_, skipped);
    }
    return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? Sprite{} : it->second;
}

bool SpriteAtlas::Has(std::string_view spriteName) const {
    return sprites_.find(spriteName) != sprites_.end();
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [k, v] : sprites_) out.push_back(k);
    return out;
}

}  // namespace engine
