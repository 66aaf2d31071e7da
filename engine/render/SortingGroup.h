#pragma once
// Makes an object and everything under it sort as one unit among its siblings (by this group's
// layer, order and depth); inside, its renderers and nested groups sort among themselves.
#include <string>

#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"

namespace engine {

class SortingGroup : public Component {
  public:
    const std::string& sortingLayerName() const { return key_.layerName(); }
    int sortingLayerIndex() const { return key_.layerIndex(); }
    int sortingOrder() const { return key_.order(); }
    void SetSortingLayerName(std::string name);
    void SetSortingOrder(int order);
    const SortingKey& sortingKey() const { return key_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    SortingKey key_;
};

}  // namespace engine
