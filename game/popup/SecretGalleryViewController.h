#pragma once
// The gallery of the secret gifts the player holds: one page per gift, swiped sideways.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "game/catalog/Secret.h"
#include "game/ui/BasicBehaviour.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class DBManager;

class SecretGalleryViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/SecretGalleryView";
    static SecretGalleryViewController* Show(engine::GameObject* parent);
    void Dismiss();
    static void RegisterPrefab();
};

class SecretGalleryViewContent : public engine::Component {};

// One page: the picture of one held gift.
class SecretGalleryContent : public BasicBehaviour {
  public:
    engine::Image* image = nullptr;
    Secret secret;

    void InitUI() override;

  protected:
    void Start() override { Init(); }
};

class SwipePager : public engine::Component, public engine::UiDragHandler {
  public:
    // Builds one page under the pager; the page's rectangle is its template's.
    using PageBuilder = engine::GameObject* (*)(engine::GameObject* pager);
    PageBuilder prefab = nullptr;
    engine::GameObject* goLeftArrow = nullptr;
    engine::GameObject* goRightArrow = nullptr;
    DBManager* dbManager = nullptr;  // null: a store of its own
    float percentThreshhold = 0.2f;
    float easing = 0.5f;
    int widthPage = 0;
    float resizeWidthPage = 0;
    float lastX = 0;
    int position = 0;
    int count = 0;
    engine::RectTransform* rtPrefab = nullptr;
    engine::Vec3 panelLocation{};

    // Pages for the given gifts (the start does this with the held ones).
    void BuildPages(const std::vector<Secret>& secrets);
    // The release of a swipe that started at screen x `pressX` and ended at `currentX`.
    void EndSwipe(float pressX, float currentX);
    void UpdateArrows();
    bool IsSettling() const { return settling_.IsRunning(); }
    // The pager's world x, moved through its rectangle so layout passes keep it.
    float WorldX() const;
    void SetWorldX(float x);
    // The canvas changed size (a resized window): pages a canvas width apart again, the same
    // page shown.
    void Relayout();

    void OnUiBeginDrag(const engine::UiPointerEvent& e) override;
    void OnUiDrag(const engine::UiPointerEvent& e) override;
    void OnUiEndDrag(const engine::UiPointerEvent& e) override;

  protected:
    void Start() override;

  private:
    engine::Routine Settle(engine::Vec3 from, engine::Vec3 to, float seconds);
    engine::RoutineHandle settling_;
    float originX_ = 0;
    float originAnchoredX_ = 0;  // the pager's anchored x with the first page shown
    bool built_ = false;
};

}  // namespace game
