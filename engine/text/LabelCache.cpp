/*
 * Keeps labels in a recency list with a key index into it, and evicts from the back once their
 * pixel bytes pass the budget.
 */
#include "engine/text/LabelCache.h"

#include <algorithm>

namespace engine {

std::size_t LabelCache::BytesOf(const Label& l) {
    return l.image ? static_cast<std::size_t>(std::max(0, l.image->width)) *
                         static_cast<std::size_t>(std::max(0, l.image->height)) * 4
                   : 0;
}

// The pointer lasts only until its entry is replaced, evicted or cleared, so don't hold it across
// a Keep.
const LabelCache::Label* LabelCache::Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing moves the node itself, so the iterator in the index stays valid.
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
}

void LabelCache::Keep(const std::string& key, Label label) {
    const std::size_t bytes = BytesOf(label);
    if (bytes > budget_ / 4) return;
    if (auto it = index_.find(key); it != index_.end()) {
        bytes_ -= BytesOf(it->second->second);
        order_.erase(it->second);
        index_.erase(it);
    }
    order_.emplace_front(key, std::move(label));
    index_[key] = order_.begin();
    bytes_ += bytes;
    // The new entry is at most a quarter of the budget, so it is not evicted here.
    while (bytes_ > budget_ && !order_.empty()) {
        bytes_ -= BytesOf(order_.back().second);
        index_.erase(order_.back().first);
        order_.pop_back();
    }
}

void LabelCache::Clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
}

}  // namespace engine
