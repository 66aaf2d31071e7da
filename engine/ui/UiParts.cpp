#include "engine/ui/UiParts.h"

#include <cstdint>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {
struct Entry {
    Weak<GameObject> object;  // a new object at a freed one's address does not match
    std::size_t count = 0;
    // Components are only appended, so the count and the newest one's creation number tell
    // whether the list changed; an address would not (a new component can take a freed place).
    std::uint64_t last = 0;
    UiParts parts;
};
std::unordered_map<const GameObject*, Entry>& Cache() {
    static std::unordered_map<const GameObject*, Entry> cache;
    return cache;
}
}  // namespace

void TrimUiParts() {
    // Entries of freed objects pile up as views come and go; drop them all now and then.
    if (Cache().size() > 8192) Cache().clear();
}

const UiParts& PartsOf(const GameObject& o) {
    auto& cache = Cache();
    const std::size_t n = o.componentCount();
    const std::uint64_t last = n ? o.component(n - 1)->creationIndex() : 0;
    auto it = cache.find(&o);
    if (it != cache.end() && it->second.object.Get() == &o && it->second.count == n &&
        it->second.last == last)
        return it->second.parts;
    Entry& e = cache[&o];
    e.object = const_cast<GameObject*>(&o);
    e.count = n;
    e.last = last;
    e.parts = {};
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = o.component(i);
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            e.parts.graphics.push_back(g);
        } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
            if (!e.parts.canvas) e.parts.canvas = cv;
        } else if (auto* lg = dynamic_cast<LayoutGroup*>(c)) {
            e.parts.groups.push_back(lg);
        } else if (auto* m = dynamic_cast<RectMask*>(c)) {
            if (!e.parts.mask) e.parts.mask = m;
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
            if (!e.parts.fitter) e.parts.fitter = f;
        }
    }
    return e.parts;
}

}  // namespace engine
