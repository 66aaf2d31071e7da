#pragma once
// The cover shown while a GIF records: a progress ring that fills up.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class OverlayViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/OverlayView";
    engine::Image* imageProgress = nullptr;

    static OverlayViewController* Show(engine::GameObject* parent);
    // The fill shows min(progress, 1).
    void SetProgress(float progress);
    void Dismiss();
    static void RegisterPrefab();
};

}  // namespace game
