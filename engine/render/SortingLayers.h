#pragma once
// The ordered list of named sorting layers (first drawn first). "Default" is always present;
// the game sets its own list once at start-up.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    // "Default" is added at the front when missing.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // Position in the list; an unknown name is logged once and sorts as "Default".
    static int IndexOf(std::string_view name);
    // Bumped by Set(); cached indexes compare against it.
    static std::uint32_t Generation();
};

// A sorting layer and order, as renderers and sorting groups carry them.
class SortingKey {
  public:
    const std::string& layerName() const { return layerName_; }
    int layerIndex() const;
    int order() const { return order_; }
    void SetLayer(std::string name);
    void SetOrder(int order) { order_ = order; }

  private:
    std::string layerName_ = "Default";
    mutable int layerIndex_ = 0;
    mutable std::uint32_t generation_ = 0;
    int order_ = 0;
};

}  // namespace engine
