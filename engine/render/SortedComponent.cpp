/*
 * Each setter writes the sorting key first and then bumps the world's structure, as enabling and
 * disabling do, so whoever reacts to the bump finds the new key.
 */
#include "engine/render/SortedComponent.h"

#include "engine/scene/World.h"

namespace engine {

void SortedComponent::SetSortingLayerName(std::string name) {
    key_.SetLayer(std::move(name));
    gameObject().world().BumpStructure();
}

void SortedComponent::SetSortingOrder(int order) {
    key_.SetOrder(order);
    gameObject().world().BumpStructure();
}

void SortedComponent::OnEnable() {
    gameObject().world().BumpStructure();
}

void SortedComponent::OnDisable() {
    gameObject().world().BumpStructure();
}

}  // namespace engine
