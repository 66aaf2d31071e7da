#pragma once
// Rendered labels by everything they were made from (text, style, width, alignment,
// language), so a label that shows a text again (a page number, a slot's number) is neither
// rendered nor uploaded again. Least recently used first out, within a budget of pixel bytes.
// One per renderer (AssetCache owns it): its textures go with the renderer.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/text/TextRenderer.h"

namespace engine {

class LabelCache {
  public:
    struct Label {
        std::shared_ptr<const PixelImage> image;
        TextureHandle texture;
        TextLayout layout;
    };

    explicit LabelCache(std::size_t budgetBytes = 16u << 20) : budget_(budgetBytes) {}

    // Null when not kept; a hit becomes the most recent.
    const Label* Find(const std::string& key);
    // A picture larger than a quarter of the budget is not kept.
    void Keep(const std::string& key, Label label);
    void Clear();

    std::size_t size() const { return index_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    using Entry = std::pair<std::string, Label>;
    static std::size_t BytesOf(const Label& l);
    std::list<Entry> order_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
    std::size_t budget_;
};

}  // namespace engine
