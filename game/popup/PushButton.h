#pragma once
// The game's button: a picture that swaps to its pressed look while held, and click listeners
// called in the order they were added.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace game {

class PushButton : public engine::Component,
                   public engine::UiPressHandler,
                   public engine::UiClickHandler {
  public:
    using Listener = std::function<void()>;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool interactable = true;

    // The pictures of the two states (nine-sliced with the given border, in picture pixels).
    void SetLooks(std::shared_ptr<const engine::PixelImage> normal,
                  std::shared_ptr<const engine::PixelImage> pressed, float border,
                  float borderScale = 1);
    bool IsPressed() const { return pressed_; }
    // Calls the listeners as a click does (scripts and tests use taps; this is for code).
    void Click();

    void OnUiPress(const engine::UiPointerEvent&) override;
    void OnUiRelease(const engine::UiPointerEvent&) override;
    void OnUiClick(const engine::UiPointerEvent&) override;

  protected:
    void OnDisable() override;

  private:
    void ShowState(bool pressed);
    std::vector<Listener> listeners_;
    std::shared_ptr<const engine::PixelImage> normal_, pressedLook_;
    bool pressed_ = false;
};

}  // namespace game
