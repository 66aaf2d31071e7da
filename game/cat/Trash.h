#pragma once
// The trash can: shown at the bottom of the screen while a part is dragged, it lights up while
// the finger is over it, and it slides up and down with the bottom panel.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Trash : public engine::Component {
  public:
    using EndTrashAnim = std::function<void()>;

    static constexpr std::string_view PICTURE_N = "UI/sub_tc_n";
    static constexpr std::string_view PICTURE_S = "UI/sub_tc_p";

    engine::SpriteRenderer* sr = nullptr;
    engine::Sprite spriteN;
    engine::Sprite spriteS;
    engine::Color color{1, 1, 1, 1};
    // The raised place (panel open) and the lowered place (on the bottom edge of the view).
    engine::Vec3 startPosition{};
    engine::Vec3 endPosition{};
    EndTrashAnim endTrashAnim;

    void ShowTrash();
    void HideTrash();
    // Whether the world point lies on the can; the can lights up while it does.
    bool CheckTrash(float touchX, float touchY);
    // Starts a slide towards the place UIInfo::isBottomOpen asks for; the callback runs in the
    // frame after the can arrived.
    void ToggleTrash(EndTrashAnim endTrashAnim);
    // Puts the can on its lowered place at once.
    void FullScreenTrash();
    // Puts the can at once where the panel's state asks for.
    void CheckFullScreenTrash();
    // The screen was laid out again (a resized window): the can's size and places follow the
    // new canvas, and the can goes where the panel's state asks (a slide ends there).
    void Relayout();

  protected:
    void Start() override;
    void Update() override;

  private:
    void SetUp();
    void PlaceOnCanvas();
    void SetAlpha(float alpha);

    bool setUp_ = false;
};

}  // namespace game
