#pragma once
// Grows its panel by the safe-area insets on every side, so that inside a panel fitted to the
// safe area it still reaches the screen edges (a background behind a notch), while its layout
// group's padding keeps the contents inside the safe area.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "game/ui/SafeAreaLayout.h"

namespace engine {
class LayoutGroup;
}

namespace game {

// A layout group's padding in whole canvas units.
struct LayoutPadding {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const LayoutPadding&) const = default;
};

class UnSafeArea : public engine::Component {
  public:
    engine::RectTransform* Panel = nullptr;
    platform::SafeRect LastSafeArea{};
    engine::LayoutGroup* layoutGroup = nullptr;
    LayoutPadding initLayoutPadding;
    bool useLeft = true, useBottom = true, useRight = true, useTop = true;
    bool isApply = false;

    platform::SafeRect GetSafeArea() const;
    void Refresh();
    void ApplySafeArea();
    void ChangeLayoutPadding(LayoutPadding layoutPadding);

    // The padding the layout group gets for the given insets.
    static LayoutPadding PaddingWithInsets(LayoutPadding base, SideInsets insets);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Apply();
    engine::Routine ApplyAtEndOfFrame();
    engine::RoutineHandle pending_;
};

}  // namespace game
