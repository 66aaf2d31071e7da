/*
 * Declares the alert's options, its controller and a family of Show overloads that differ in which
 * parts the caller supplies. Options can be passed by pointer, where null selects the default
 * single button, or by reference for callers that have them at hand. UpdateContent copies what it
 * needs from them.
 */
#pragma once
// The one alert of the game: an optional title and picture, a message, and one or two buttons.
// Without options it has a single OK button.
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
class Image;
}  // namespace engine

namespace game {

class PushButton;

// An empty title hides its button, and an empty delegate makes the button simply close the alert.
// The title decides visibility: a delegate without a title has no button to run it.
struct AlertViewOptions {
    std::string cancelButtonTitle;
    std::function<void()> cancelButtonDelegate;
    std::string okButtonTitle;
    std::function<void()> okButtonDelegate;
};

class AlertViewController : public engine::Component {
  public:
    // The key under which the builder is registered and by which Show asks for the popup.
    static constexpr const char* PREFAB = "Prefabs/AlertView";

    // These pointers are filled in by the prefab builder and refer to parts of the alert's own
    // object tree, so the controller does not delete them.
    engine::Text* titleLabel = nullptr;
    engine::Text* messageLabel = nullptr;
    PushButton* cancelButton = nullptr;
    PushButton* okButton = nullptr;
    engine::Text* cancelButtonLabel = nullptr;
    engine::Text* okButtonLabel = nullptr;
    engine::Image* imageSp = nullptr;
    std::function<void()> cancelButtonDelegate;
    std::function<void()> okButtonDelegate;

    static AlertViewController* Show(engine::GameObject* parent, const std::string& message,
                                     const AlertViewOptions* options = nullptr);
    // Passes on the address of the caller's options, so a temporary is fine: nothing keeps the
    // pointer after Show returns.
    static AlertViewController* Show(engine::GameObject* parent, const std::string& message,
                                     const AlertViewOptions& options);
    static AlertViewController* Show(engine::GameObject* parent, const std::string& title,
                                     const std::string& message, const AlertViewOptions* options);
    static AlertViewController* Show(engine::GameObject* parent, const std::string& title,
                                     const std::string& message, const engine::Sprite& sprite,
                                     const AlertViewOptions* options);

    static AlertViewController* Show(engine::GameObject* parent, const std::string& title,
                                     const std::string& message, const AlertViewOptions& options) {
        return Show(parent, title, message, &options);
    }
    static AlertViewController* Show(engine::GameObject* parent, const std::string& title,
                                     const std::string& message, const engine::Sprite& sprite,
                                     const AlertViewOptions& options) {
        return Show(parent, title, message, sprite, &options);
    }

    // Fills the parts and lays the card out again. Null options restore the lone OK button and
    // clear both callbacks.
    void UpdateContent(const std::string& title, const std::string& message,
                       const engine::Sprite& sprite, const AlertViewOptions* options);
    void OnPressCancelButton();
    void OnPressOKButton();
    void Dismiss();

    static void RegisterPrefab();

  private:
    // Depends on the active flags and message text that UpdateContent has set.
    void Relayout();
    // Set by Dismiss; from then on the press handlers return at once.
    bool dismissed_ = false;
};

}  // namespace game
