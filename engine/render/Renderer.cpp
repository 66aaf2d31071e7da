/*
 * Tells the world through BumpStructure whenever a renderer's sorting key or enabled state
 * changes; setters update the key before they report it.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/World.h"

namespace engine {

void Renderer::SetSortingLayerName(std::string name) {
    key_.SetLayer(std::move(name));
    gameObject().world().BumpStructure();
}

void Renderer::SetSortingOrder(int order) {
    key_.SetOrder(order);
    gameObject().world().BumpStructure();
}

void Renderer::OnEnable() {
    gameObject().world().BumpStructure();
}
void Renderer::OnDisable() {
    gameObject().world().BumpStructure();
}

}  // namespace engine
