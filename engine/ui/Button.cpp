/*
 * Keeps a button's flags (interactable, selected, pressed, hovered), turns them into one visible
 * state and shows that state on a target image. Pointer callbacks and setters change a flag and
 * then call Apply, which derives the state afresh, so no state is stored that could fall out of
 * step. Clicks take a separate path: OnUiClick and code both go through Click, which runs the
 * listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::Awake() {
    // A target set before Awake is kept; otherwise the Image on the same object is used, if it has
    // one.
    if (!target_) target_ = gameObject().GetComponent<Image>();
    Apply();
}

void Button::OnEnable() {
    Apply();
}

void Button::OnDisable() {
    // No release or exit needs to arrive after disabling, so both flags are dropped here;
    // otherwise the button could come back looking pressed.
    pressed_ = hovered_ = false;
    Apply();
}

void Button::SetTargetGraphic(Image* image) {
    // The old image would keep the last state's picture and tint, since Apply only reaches the
    // current target. Passing the same image again skips this reset.
    if (Image* old = target_.Get(); old && old != image) {
        old->SetOverrideSprite({});
        old->SetTint({1, 1, 1, 1});
    }
    target_ = image;
    Apply();
}

void Button::SetTransition(Transition t) {
    transition_ = t;
    if (Image* img = target_.Get()) {
        // Both effects are cleared because Apply writes only the one the new transition uses, and
        // None writes neither.
        img->SetOverrideSprite({});
        img->SetTint({1, 1, 1, 1});
    }
    Apply();
}

void Button::SetSpriteState(SpriteState s) {
    sprites_ = std::move(s);
    Apply();
}

void Button::SetColors(ColorBlock c) {
    colors_ = c;
    Apply();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // A press held while the button is switched off does not show again if it is switched back on.
    if (!on) pressed_ = false;
    Apply();
}

void Button::SetSelected(bool on) {
    selected_ = on;
    Apply();
}

// The order of the tests is the priority. A held button whose pointer has slid off is not Pressed:
// it falls back to Selected or Normal, and turns Pressed again if the pointer returns.
Button::State Button::state() const {
    if (!interactable_) return State::Disabled;
    if (pressed_ && hovered_) return State::Pressed;
    if (selected_) return State::Selected;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Button::Apply() {
    Image* img = target_.Get();
    if (!img) return;
    const State s = state();
    if (transition_ == Transition::SpriteSwap) {
        const Sprite* pic = nullptr;
        switch (s) {
            case State::Highlighted:
                pic = &sprites_.highlighted;
                break;
            case State::Pressed:
                pic = &sprites_.pressed;
                break;
            case State::Selected:
                pic = &sprites_.selected;
                break;
            case State::Disabled:
                pic = &sprites_.disabled;
                break;
            case State::Normal:
                break;
        }
        // Normal leaves pic null, and the empty Sprite then removes the override left by the
        // previous state.
        img->SetOverrideSprite(pic ? *pic : Sprite{});
    } else if (transition_ == Transition::ColorTint) {
        const Color c = s == State::Highlighted ? colors_.highlighted
                        : s == State::Pressed   ? colors_.pressed
                        : s == State::Selected  ? colors_.selected
                        : s == State::Disabled  ? colors_.disabled
                                                : colors_.normal;
        img->SetTint(c);
    }
}

Button::ListenerId Button::AddListener(std::function<void()> onClick) {
    listeners_.emplace_back(next_, std::move(onClick));
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    return next_++;
}

void Button::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

void Button::Click() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    // A listener may change the list (or destroy this button): run a snapshot.
    auto snapshot = listeners_;
    // Because of the copy, a listener removed during this click still runs, and one added waits
    // for the next click. Each call has its own try, so one that throws does not stop the rest.
    for (auto& [id, fn] : snapshot) {
        try {
            if (fn) fn();
        } catch (const std::exception& e) {
            log::Errorf("Button {}: click listener failed: {}", gameObject().Path(), e.what());
        } catch (...) {
            log::Errorf("Button {}: click listener failed", gameObject().Path());
        }
    }
}

void Button::OnUiPress(const UiPointerEvent&) {
    if (!interactable_) return;
    pressed_ = hovered_ = true;
    Apply();
}

void Button::OnUiRelease(const UiPointerEvent&) {
    pressed_ = false;
    Apply();
}

void Button::OnUiClick(const UiPointerEvent&) {
    Click();
}

void Button::OnUiEnter() {
    hovered_ = true;
    Apply();
}

void Button::OnUiExit() {
    hovered_ = false;
    Apply();
}

}  // namespace engine
