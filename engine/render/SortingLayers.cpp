/*
 * Holds one process-wide list of layer names and a generation number that Set() raises. A
 * SortingKey keeps its name and caches the index, looking it up again when its generation differs
 * from the global one, so a new list reaches existing keys without visiting them.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
// Starts at 1 so that a new key, whose generation is 0, counts as stale.
std::uint32_t g_generation = 1;
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    List() = std::move(names);
    ++g_generation;
}

const std::vector<std::string>& SortingLayers::Names() {
    return List();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& v = List();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == name) return static_cast<int>(i);
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second)
        log::Errorf("Unknown sorting layer \"{}\": drawn as \"Default\"", name);
    // Recurses once at most, since the list holds "Default".
    return IndexOf("Default");
}

std::uint32_t SortingLayers::Generation() {
    return g_generation;
}

int SortingKey::layerIndex() const {
    if (generation_ != g_generation) {
        layerIndex_ = SortingLayers::IndexOf(layerName_);
        generation_ = g_generation;
    }
    return layerIndex_;
}

void SortingKey::SetLayer(std::string name) {
    layerName_ = std::move(name);
    generation_ = 0;
}

}  // namespace engine
