#pragma once
// The bottom panel (the kind strip over the item browser): slides between its open place and
// a closed place below the screen's edge, in step with the cat and the trash can.
#include <functional>

#include "engine/core/Math.h"
#include "game/ui/BasicBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class Bottom : public BasicBehaviour {
  public:
    using EndBottomAnim = std::function<void()>;

    engine::GameObject* itemScrollView = nullptr;
    // World positions: open (where the layout put the panel) and closed (bottomMoveY lower).
    engine::Vec3 startPosition{};
    engine::Vec3 endPosition{};
    EndBottomAnim endBottomAnim;

    void Init() override;
    // Starts a slide towards the place UIInfo::isBottomOpen asks for; the callback runs in the
    // frame after the panel arrived.
    void ToggleBottom(EndBottomAnim endBottomAnim);
    // Puts the panel on its closed place at once (no callback, the end flag untouched).
    void FullScreenBottom();
    // The screen was laid out again (a resized window): the closed place follows the new
    // distance, and the panel goes where its state asks (a slide ends there).
    void Relayout();

  protected:
    void Start() override;
    void Update() override;

  private:
    void PlaceAt(engine::Vec3 world);
    // The two places again from the panel's rectangle, which outlives a new layout of the
    // screen (the safe area, a resized window).
    void RefreshPlaces();

    engine::Vec2 openAnchored_{};
    bool initialized_ = false;
};

}  // namespace game
