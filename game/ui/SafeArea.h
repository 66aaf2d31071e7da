#pragma once
// Fits its panel's anchors to the display's safe area (notches, rounded corners, system bars),
// following changes every frame.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "game/ui/SafeAreaLayout.h"

namespace game {

// The display's current safe area for the running screen (pixels, origin bottom left).
platform::SafeRect CurrentSafeArea();
// The running screen's size in pixels.
void CurrentScreenSize(float& width, float& height);

class SafeArea : public engine::Component {
  public:
    engine::RectTransform* Panel = nullptr;
    platform::SafeRect LastSafeArea{};
    bool useLeft = true, useBottom = true, useRight = true, useTop = true;
    bool isApply = false;

    platform::SafeRect GetSafeArea() const { return CurrentSafeArea(); }
    void Refresh();
    void ApplySafeArea(platform::SafeRect area);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Apply(platform::SafeRect area);
    engine::Routine ApplyAtEndOfFrame(platform::SafeRect area);
    engine::RoutineHandle pending_;
};

}  // namespace game
