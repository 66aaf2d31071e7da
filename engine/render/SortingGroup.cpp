/*
 * The group's layer and order go into its key before the world's structure is bumped; enabling and
 * disabling bump it too, with the key left as it was.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/World.h"

namespace engine {

void SortingGroup::SetSortingLayerName(std::string name) {
    key_.SetLayer(std::move(name));
    gameObject().world().BumpStructure();
}

void SortingGroup::SetSortingOrder(int order) {
    key_.SetOrder(order);
    gameObject().world().BumpStructure();
}

void SortingGroup::OnEnable() {
    gameObject().world().BumpStructure();
}
void SortingGroup::OnDisable() {
    gameObject().world().BumpStructure();
}

}  // namespace engine
