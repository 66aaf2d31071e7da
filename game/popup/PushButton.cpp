/*
 * Shows a button's held state and runs its listeners on a click. Press, release and disabling go
 * through ShowState, which swaps pictures if SetLooks gave any and otherwise tints the image's
 * colour, while pressed_ remembers the state being shown.
 */
#include "game/popup/PushButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void PushButton::SetLooks(std::shared_ptr<const engine::PixelImage> normal,
                          std::shared_ptr<const engine::PixelImage> pressed, float border,
                          float borderScale) {
    normal_ = std::move(normal);
    pressedLook_ = std::move(pressed);
    auto* img = gameObject().GetComponent<engine::Image>();
    if (!img) img = gameObject().AddComponent<engine::Image>();
    img->SetType(engine::Image::Type::Sliced);
    img->SetBorder(border, border, border, border, borderScale);
    ShowState(pressed_);
}

void PushButton::ShowState(bool pressed) {
    auto* img = gameObject().GetComponent<engine::Image>();
    if (!img) return;
    const auto& look = pressed && pressedLook_ ? pressedLook_ : normal_;
    if (look) {
        img->SetPicture(look);
    } else {
        // A plain coloured button darkens while held.
        engine::Color c = img->color();
        const float k = pressed ? 0.85f : 1 / 0.85f;
        // Callers update pressed_ only after ShowState, because the tint is applied just on a
        // change of state. A channel of 0.8 goes to 0.68 when pressed and back to 0.8 on release.
        if (pressed != pressed_) img->SetColor({c.r * k, c.g * k, c.b * k, c.a});
    }
}

void PushButton::OnUiPress(const engine::UiPointerEvent&) {
    if (!interactable) return;
    ShowState(true);
    pressed_ = true;
}

void PushButton::OnUiRelease(const engine::UiPointerEvent&) {
    // interactable is not tested here, so a button switched off while held still gets its normal
    // look back.
    if (!pressed_) return;
    ShowState(false);
    pressed_ = false;
}

void PushButton::OnUiClick(const engine::UiPointerEvent&) {
    if (interactable) Click();
}

void PushButton::Click() {
    // A listener may destroy this button's view or add listeners: call a copy.
    auto listeners = listeners_;
    for (auto& l : listeners) {
        if (l) l();
    }
}

void PushButton::OnDisable() {
    if (pressed_) {
        // Undoes the held look, so the button does not come back darkened when enabled again.
        ShowState(false);
        pressed_ = false;
    }
}

}  // namespace game
