#pragma once
// A control that runs its click listeners, in the order they were added, when tapped. Its
// target image shows the picture (or colour tint) of its state: normal, highlighted, pressed,
// selected, disabled.
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Image;

class Button : public Component,
               public UiPressHandler,
               public UiClickHandler,
               public UiHoverHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint, SpriteSwap };

    // Empty pictures mean "the image's own sprite" for that state.
    struct SpriteState {
        Sprite highlighted, pressed, selected, disabled;
    };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color selected{0.96f, 0.96f, 0.96f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Image* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Image* image);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const SpriteState& spriteState() const { return sprites_; }
    void SetSpriteState(SpriteState s);
    void SetColors(ColorBlock c);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Shows the selected picture until cleared (tabs, chosen options).
    void SetSelected(bool on);
    State state() const;

    using ListenerId = int;
    ListenerId AddListener(std::function<void()> onClick);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    // Runs the listeners as a tap would (nothing when not interactable).
    void Click();

    void OnUiPress(const UiPointerEvent&) override;
    void OnUiRelease(const UiPointerEvent&) override;
    void OnUiClick(const UiPointerEvent&) override;
    void OnUiEnter() override;
    void OnUiExit() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply();

    Weak<Image> target_;
    Transition transition_ = Transition::ColorTint;
    SpriteState sprites_;
    ColorBlock colors_;
    bool interactable_ = true, selected_ = false, pressed_ = false, hovered_ = false;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId next_ = 1;
};

}  // namespace engine
