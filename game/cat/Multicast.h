#pragma once
// A list of handlers called in the order they subscribed. Each handler is filed under the
// object that subscribed it, so that object's handlers can be taken out when it goes.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <typename... Args>
class Multicast {
  public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const void* owner, Handler handler) {
        entries_.push_back({owner, std::move(handler)});
    }
    void Remove(const void* owner) {
        std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
    }
    // Handlers subscribed or removed while calling take effect from the next call.
    void operator()(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) e.handler(args...);
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::size_t CountOf(const void* owner) const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(),
                          [owner](const Entry& e) { return e.owner == owner; }));
    }

  private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

}  // namespace game
