#pragma once
// What every popup view shares: the tag the back key closes them by, and showing a view from its
// template under a parent.
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/popup/ViewKit.h"

namespace game {

inline constexpr const char* POPUP_TAG = "GamePopup";

// Builds the template under `parent` (or the top screen canvas), keeping the view's own layout,
// and returns its controller. Null, logged, when there is no world or the template is unknown.
template <typename Controller>
Controller* ShowPopup(std::string_view prefab, engine::GameObject* parent,
                      void (*registerPrefab)()) {
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::log::Errorf("{}: no running world", prefab);
        return nullptr;
    }
    registerPrefab();  // templates are registered once, on first use
    engine::GameObject* view = world->Instantiate(prefab, kit::PopupParent(parent));
    if (!view) return nullptr;
    auto* c = view->GetComponent<Controller>();
    if (!c) engine::log::Errorf("{}: the template has no controller", prefab);
    return c;
}

}  // namespace game
