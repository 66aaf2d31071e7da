#pragma once
// What renderers and sorting groups share: a sorting layer and order, and a render order that is
// worked out again when either changes or the component comes and goes.
#include <string>

#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"

namespace engine {

class SortedComponent : public Component {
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
