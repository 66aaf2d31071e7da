#pragma once
// Pictures and atlases from the packaged assets by path without extension:
// "Dress/07_F/07_F_0001" -> <assets>/Dress/07_F/07_F_0001.png. Textures are shared while in use
// and the most recent ones stay cached; a missing or broken picture gives an empty sprite and one
// log line (once per path), never a crash.
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/LabelCache.h"

namespace engine {

class AssetCache {
  public:
    explicit AssetCache(RenderBackend& backend);
    ~AssetCache();
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    // The process-wide cache the game loads through; set by whoever owns the renderer.
    // Null until then (loads through Current() must check).
    static AssetCache* Current();
    static void SetCurrent(AssetCache* cache);

    // Default: Paths::AssetsDir() at the time of each load.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    std::filesystem::path Root() const;

    TextureHandle LoadTexture(std::string_view assetPath);
    // The whole picture as one sprite.
    Sprite LoadSprite(std::string_view assetPath, float pivotX = 0.5f, float pivotY = 0.5f,
                      float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
    // A picture that need not be packaged, from the current cache: an empty sprite, and no log
    // line, when there is no cache or no such file (the caller has a drawn look instead).
    static Sprite OptionalSprite(std::string_view assetPath);
    // "<path>.png" with its index "<path>.json". Null when the index is missing or broken.
    SpriteAtlasHandle LoadAtlas(std::string_view assetPath);
    // Decoded pixels (not cached), for code that works on the picture itself.
    std::optional<PixelImage> LoadImage(std::string_view assetPath);
    // Queues a picture for the cache's worker thread, which decodes it (one at a time, in the
    // order asked) a band of rows at a time; Pump uploads the bands on the following frames, so
    // a later load (LoadTexture, LoadAtlas) finds the texture made: a screen can prefetch during
    // a wait what it will need after it. A picture that cannot be read is left to that load,
    // which says why.
    void Prefetch(std::string_view assetPath);
    bool IsPrefetched(std::string_view assetPath) const { return prefetched_.count(assetPath) > 0; }
    // Uploads what the worker has decoded, for at most `budget`: the engine calls it once a frame.
    void Pump(std::chrono::steady_clock::duration budget);

    // Where a picture asset lives; empty when the path would leave the assets folder.
    std::filesystem::path PicturePath(std::string_view assetPath) const;

    void Clear();
    RenderBackend& backend() const { return backend_; }
    // Rendered labels drawn through this cache's renderer.
    LabelCache& labels() { return labels_; }
    // Bytes of pixels kept alive by the cache itself (not by users of the textures).
    std::size_t RetainedBytes() const { return retainedBytes_; }
    void SetRetainBudget(std::size_t bytes);

  private:
    void Retain(const std::string& key, const TextureHandle& t);
    void LogOnce(const std::string& key, const std::string& line);

    RenderBackend& backend_;
    std::filesystem::path root_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, SpriteAtlasHandle, std::less<>> atlases_;
    std::deque<std::pair<std::string, TextureHandle>> recent_;
    std::size_t retainedBytes_ = 0;
    std::size_t budget_ = 96u << 20;
    std::set<std::string, std::less<>> failed_;
    struct Pending;
    bool Advance(Pending& job);  // one band uploaded (true), or nothing to do now
    TextureHandle Finish(Pending& job);
    void Forget(std::string_view assetPath);
    std::map<std::string, std::shared_ptr<Pending>, std::less<>> prefetched_;
    std::vector<std::shared_ptr<Pending>> uploading_;  // in the order asked
    class Worker;
    std::unique_ptr<Worker> worker_;
    LabelCache labels_;
};

}  // namespace engine
