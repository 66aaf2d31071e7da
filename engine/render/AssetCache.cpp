#include "engine/render/AssetCache.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

AssetCache* g_current = nullptr;

std::size_t BytesOf(const TextureHandle& t) {
    return t ? static_cast<std::size_t>(t->Width()) * static_cast<std::size_t>(t->Height()) * 4 : 0;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

AssetCache::AssetCache(RenderBackend& backend) : backend_(backend) {}

AssetCache::~AssetCache() {
    if (g_current == this) g_current = nullptr;
}

AssetCache* AssetCache::Current() {
    return g_current;
}
void AssetCache::SetCurrent(AssetCache* cache) {
    g_current = cache;
}

fs::path AssetCache::Root() const {
    return root_.empty() ? Paths::AssetsDir() : root_;
}

fs::path AssetCache::PicturePath(std::string_view assetPath) const {
    if (!Paths::IsSafeAssetPath(assetPath)) return {};
    fs::path p = Root() / std::string(assetPath);
    if (!EndsWith(assetPath, ".png")) p += ".png";
    return p;
}

void AssetCache::LogOnce(const std::string& key, const std::string& line) {
    if (failed_.insert(key).second) log::Error(line);
}

void AssetCache::Prefetch(std::string_view assetPath) {
    if (prefetched_.count(assetPath) || failed_.count(assetPath)) return;
    if (auto it = textures_.find(assetPath); it != textures_.end() && !it->second.expired()) return;
    const fs::path file = PicturePath(assetPath);
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) return;  // the load logs it
    prefetched_.emplace(std::string(assetPath),
                        std::async(std::launch::async, [file] { return png::Load(file); }));
}

std::optional<PixelImage> AssetCache::LoadImage(std::string_view assetPath) {
    if (auto it = prefetched_.find(assetPath); it != prefetched_.end()) {
        auto decoded = it->second.get();  // waits only if the worker is not done yet
        prefetched_.erase(it);
        if (decoded) return decoded;  // else the load below says why
    }
    const fs::path file = PicturePath(assetPath);
    const std::string key(assetPath);
    if (file.empty()) {
        LogOnce(key, fmt::format("Picture path rejected: \"{}\"", assetPath));
        return std::nullopt;
    }
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        LogOnce(key, fmt::format("Picture missing: {}", assetPath));
        return std::nullopt;
    }
    std::string error;
    auto image = png::Load(file, &error);
    if (!image) {
        LogOnce(key, fmt::format("Picture broken: {} ({})", assetPath, error));
        return std::nullopt;
    }
    return image;
}

TextureHandle AssetCache::LoadTexture(std::string_view assetPath) {
    if (auto it = textures_.find(assetPath); it != textures_.end()) {
        if (TextureHandle t = it->second.lock()) return t;
    }
    if (failed_.count(assetPath)) return nullptr;
    auto image = LoadImage(assetPath);
    if (!image) return nullptr;
    // Packaged pictures come with their transparent edges bled (tools/common/BleedEdges.h).
    TextureHandle t = backend_.CreateTexture(*image);
    const std::string key(assetPath);
    if (!t) {
        LogOnce(key, fmt::format("Picture {} could not become a texture", assetPath));
        return nullptr;
    }
    t->SetName(key);
    textures_[key] = t;
    Retain(key, t);
    return t;
}

Sprite AssetCache::LoadSprite(std::string_view assetPath, float pivotX, float pivotY,
                              float pixelsPerUnit) {
    TextureHandle t = LoadTexture(assetPath);
    if (!t) return Sprite{};
    return Sprite(t, RectI{0, 0, t->Width(), t->Height()}, pivotX, pivotY, pixelsPerUnit,
                  std::string(assetPath));
}

SpriteAtlasHandle AssetCache::LoadAtlas(std::string_view assetPath) {
    if (auto it = atlases_.find(assetPath); it != atlases_.end()) return it->second;
    const std::string key(assetPath);
    const std::string indexKey = key + "#index";
    if (failed_.count(indexKey)) return nullptr;
    fs::path index = PicturePath(assetPath);
    if (index.empty()) {
        LogOnce(indexKey, fmt::format("Atlas path rejected: \"{}\"", assetPath));
        return nullptr;
    }
    index.replace_extension(".json");
    std::string error;
    auto text = Paths::ReadFile(index, &error);
    if (!text) {
        LogOnce(indexKey, fmt::format("Atlas index missing: {} ({})", assetPath, error));
        return nullptr;
    }
    TextureHandle texture = LoadTexture(assetPath);  // logs its own failure
    auto atlas = SpriteAtlas::Parse(*text, texture, key, &error);
    if (!atlas) {
        LogOnce(indexKey, fmt::format("Atlas index broken: {} ({})", assetPath, error));
        return nullptr;
    }
    atlases_[key] = atlas;
    return atlas;
}

void AssetCache::Retain(const std::string& key, const TextureHandle& t) {
    recent_.emplace_back(key, t);
    retainedBytes_ += BytesOf(t);
    while (retainedBytes_ > budget_ && recent_.size() > 1) {
        retainedBytes_ -= BytesOf(recent_.front().second);
        recent_.pop_front();
    }
}

void AssetCache::SetRetainBudget(std::size_t bytes) {
    budget_ = bytes;
    while (retainedBytes_ > budget_ && !recent_.empty()) {
        retainedBytes_ -= BytesOf(recent_.front().second);
        recent_.pop_front();
    }
}

void AssetCache::Clear() {
    prefetched_.clear();  // waits for the workers still decoding
    textures_.clear();
    atlases_.clear();
    recent_.clear();
    retainedBytes_ = 0;
    failed_.clear();
    labels_.Clear();
}

}  // namespace engine
