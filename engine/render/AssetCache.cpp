#include "engine/render/AssetCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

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

// A prefetched picture on its way to its texture: the worker reads it a band of rows at a time
// and the main thread uploads the bands, so not even the largest atlas is ever whole in memory
// beside its texture.
struct AssetCache::Pending {
    enum class Stage { Queued, Decoding, Done, Failed };
    struct Band {
        int y = 0, rows = 0;
        std::vector<std::uint8_t> pixels;  // texture order
    };
    std::string key;
    fs::path file;
    // Shared with the worker, under its lock.
    Stage stage = Stage::Queued;
    bool cancelled = false;
    int width = 0, height = 0;
    std::deque<Band> bands;
    // Main thread only.
    TextureHandle texture;
    bool rowsTried = false;
    PixelImage whole;  // the bands put together, for a backend without row updates
    bool ready = false, failed = false;
};

// One thread decodes the prefetched pictures in the order asked: the first needed is ready
// first, and decoded bands waiting for their upload never hold more than kMaxQueued.
class AssetCache::Worker {
  public:
    static constexpr std::size_t kBandBytes = 1u << 20;
    static constexpr std::size_t kMaxQueued = 8u << 20;

    explicit Worker(const RenderBackend& backend) : backend_(backend), thread_([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        room_.notify_all();
        work_.notify_all();
        thread_.join();
    }
    void Add(std::shared_ptr<Pending> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        work_.notify_one();
    }
    // The worker stops reading it; its queued bands go.
    void Cancel(Pending& job) {
        {
            std::lock_guard lock(mutex_);
            job.cancelled = true;
            for (const auto& b : job.bands) queued_ -= b.pixels.size();
            job.bands.clear();
        }
        room_.notify_all();
    }
    // Main thread: the next band of `job`, or nothing yet. `stage` is the job's stage as seen
    // under the same lock, so an empty answer with Done means every band has come.
    std::optional<Pending::Band> TakeBand(Pending& job, Pending::Stage& stage, int& w, int& h) {
        std::optional<Pending::Band> band;
        {
            std::lock_guard lock(mutex_);
            stage = job.stage;
            w = job.width;
            h = job.height;
            if (!job.bands.empty()) {
                band = std::move(job.bands.front());
                job.bands.pop_front();
                queued_ -= band->pixels.size();
            }
        }
        if (band) room_.notify_all();
        return band;
    }
    // Main thread: until a band of any job is waiting or `job` is over.
    void WaitFor(const Pending& job) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] {
            return queued_ > 0 || job.stage == Pending::Stage::Done ||
                   job.stage == Pending::Stage::Failed || job.cancelled;
        });
    }

  private:
    void Run() {
        for (;;) {
            std::shared_ptr<Pending> job;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                if (job->cancelled) continue;
                job->stage = Pending::Stage::Decoding;
            }
            bool ok = false;
            try {
                ok = Decode(*job);
            } catch (...) {
                ok = false;  // out of memory: the load on the main thread says why
            }
            {
                std::lock_guard lock(mutex_);
                job->stage = ok ? Pending::Stage::Done : Pending::Stage::Failed;
            }
            ready_.notify_all();
        }
    }
    // False when the picture cannot be read (the main thread's own load then says why) or
    // the job was given up.
    bool Decode(Pending& job) {
        png::RowReader reader;
        std::string error;
        if (!reader.Open(job.file, &error)) {
            if (error != "interlaced") return false;
            // Interlaced rows come in passes: the whole picture, as one band.
            auto image = png::Load(job.file);
            if (!image) return false;
            backend_.ToTextureOrder(*image);
            const int w = image->width, h = image->height;
            return Deliver(job, w, h, 0, h, std::move(image->rgba));
        }
        const int w = reader.width(), h = reader.height();
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        const int rows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / row));
        while (reader.rowsRead() < h) {
            const int y = reader.rowsRead();
            std::vector<std::uint8_t> pixels;
            if (!reader.Read(rows, pixels)) return false;
            PixelImage band;
            band.width = w;
            band.height = reader.rowsRead() - y;
            band.rgba = std::move(pixels);
            backend_.ToTextureOrder(band);
            if (!Deliver(job, w, h, y, band.height, std::move(band.rgba))) return false;
        }
        return true;
    }
    bool Deliver(Pending& job, int w, int h, int y, int rows, std::vector<std::uint8_t> pixels) {
        {
            std::unique_lock lock(mutex_);
            room_.wait(lock, [&] { return stopping_ || job.cancelled || queued_ < kMaxQueued; });
            if (stopping_ || job.cancelled) return false;
            job.width = w;
            job.height = h;
            queued_ += pixels.size();
            job.bands.push_back({y, rows, std::move(pixels)});
        }
        ready_.notify_all();
        return true;
    }

    const RenderBackend& backend_;
    std::mutex mutex_;
    std::condition_variable work_, room_, ready_;
    std::deque<std::shared_ptr<Pending>> jobs_;
    std::size_t queued_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: starts when everything it uses exists
};

AssetCache::AssetCache(RenderBackend& backend) : backend_(backend) {}

AssetCache::~AssetCache() {
    worker_.reset();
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
    if (!worker_) worker_ = std::make_unique<Worker>(backend_);
    auto job = std::make_shared<Pending>();
    job->key = std::string(assetPath);
    job->file = file;
    prefetched_.emplace(job->key, job);
    uploading_.push_back(job);
    worker_->Add(std::move(job));
}

bool AssetCache::Advance(Pending& job) {
    if (job.ready || job.failed) return false;
    Pending::Stage stage{};
    int w = 0, h = 0;
    auto band = worker_->TakeBand(job, stage, w, h);
    if (band) {
        if (!job.rowsTried) {
            job.rowsTried = true;
            job.texture = backend_.CreateTextureForRows(w, h);
            if (!job.texture) {
                job.whole.width = w;
                job.whole.height = h;
                job.whole.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                                      4);
            }
        }
        if (!job.whole.rgba.empty()) {
            std::copy(band->pixels.begin(), band->pixels.end(),
                      job.whole.rgba.begin() +
                          static_cast<std::ptrdiff_t>(static_cast<std::size_t>(band->y) * w * 4));
        } else if (job.texture) {
            backend_.UpdateTextureRows(job.texture, band->y, band->rows, band->pixels.data());
        }
        return true;
    }
    if (stage == Pending::Stage::Failed) {
        job.failed = true;
        job.texture.reset();
        job.whole = {};
        return false;
    }
    if (stage != Pending::Stage::Done) return false;
    if (!job.whole.rgba.empty())
        job.texture = backend_.CreateTextureInTextureOrder(std::move(job.whole));
    job.whole = {};
    job.ready = job.texture != nullptr;
    job.failed = !job.ready;
    return false;
}

void AssetCache::Pump(std::chrono::steady_clock::duration budget) {
    if (uploading_.empty()) return;
    const auto until = std::chrono::steady_clock::now() + budget;
    // In the order asked: the worker fills them in that order too.
    for (const auto& job : uploading_) {
        while (Advance(*job))
            if (std::chrono::steady_clock::now() >= until) break;
        if (std::chrono::steady_clock::now() >= until) break;
    }
    std::erase_if(uploading_, [](const auto& job) { return job->ready || job->failed; });
}

TextureHandle AssetCache::Finish(Pending& job) {
    // Every earlier job is uploaded on the way: the worker fills them in order and waits for
    // room, so waiting only on this one could wait forever.
    while (!job.ready && !job.failed) {
        bool moved = false;
        for (const auto& other : uploading_) {
            while (Advance(*other)) moved = true;
            if (other.get() == &job) break;
        }
        if (!moved && !job.ready && !job.failed) worker_->WaitFor(job);
    }
    std::erase_if(uploading_, [](const auto& j) { return j->ready || j->failed; });
    return job.ready ? job.texture : nullptr;
}

void AssetCache::Forget(std::string_view assetPath) {
    auto it = prefetched_.find(assetPath);
    if (it == prefetched_.end()) return;
    worker_->Cancel(*it->second);
    std::erase(uploading_, it->second);
    prefetched_.erase(it);
}

std::optional<PixelImage> AssetCache::LoadImage(std::string_view assetPath) {
    // Prefetched pixels are in texture order; a caller that works on the picture wants RGBA.
    Forget(assetPath);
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
    // Packaged pictures come with their transparent edges bled (tools/common/BleedEdges.h).
    TextureHandle t;
    if (auto it = prefetched_.find(assetPath); it != prefetched_.end()) {
        const std::shared_ptr<Pending> job = it->second;
        t = Finish(*job);  // waits only for what the worker has not read yet
        prefetched_.erase(it);
    }
    if (!t) {
        auto image = LoadImage(assetPath);  // says why when the picture cannot be read
        if (!image) return nullptr;
        t = backend_.CreateTexture(*image);
    }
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

Sprite AssetCache::OptionalSprite(std::string_view assetPath) {
    AssetCache* cache = Current();
    if (!cache) return {};
    const fs::path path = cache->PicturePath(assetPath);
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return {};
    return cache->LoadSprite(assetPath);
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
    if (worker_)
        for (const auto& [key, job] : prefetched_) worker_->Cancel(*job);
    prefetched_.clear();
    uploading_.clear();
    textures_.clear();
    atlases_.clear();
    recent_.clear();
    retainedBytes_ = 0;
    failed_.clear();
    labels_.Clear();
}

}  // namespace engine
