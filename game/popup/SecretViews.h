/*
 * Each controller is opened through its static Show, which returns null when no popup could be
 * made. The public pointers are set by the popup's builder before Show fills them, and they point
 * at nodes inside the popup, so they must not be used once it is dismissed.
 */
#pragma once
// The gift popups: a gift's picture (a secret or a product) or a text, the secret series
// information for the player's level, and the news notice.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
// Just pointers to these are used here, so their headers are left to the .cpp.
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// "Secret/secret_gift_<season>_<level>"
std::string SecretGiftPicturePath(int season, int level);

// Shows either goImage or goText, never both.
class GetSecretViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/GetSecretView";
    engine::GameObject* goImage = nullptr;
    engine::Image* image = nullptr;
    engine::GameObject* goText = nullptr;
    engine::Text* text = nullptr;

    static GetSecretViewController* Show(engine::GameObject* parent, int secretSeq);
    static GetSecretViewController* Show(engine::GameObject* parent, const std::string& message);
    static GetSecretViewController* ShowCatProduct(engine::GameObject* parent, int productSeq);
    void Dismiss();
    static void RegisterPrefab();

  private:
    // Private, as each Show variant picks one of these two.
    void ShowPicture(const std::string& assetPath);
    void ShowText(const std::string& message);
};

struct SecretViewOptions {
    std::function<void()> secretGalleryButtonDelegate;
    // Filled in by Show from the store; a value set by the caller is overwritten.
    int userLevel = 0;
};

class SecretViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/SecretView";
    engine::Image* image = nullptr;
    // Runs before the popup closes; may be empty.
    std::function<void()> secretGalleryButtonDelegate;

    static SecretViewController* Show(engine::GameObject* parent, SecretViewOptions options);
    void OnPressSecretGalleryButton();
    void Dismiss();
    static void RegisterPrefab();
};

class SecretViewContent : public engine::Component {
  public:
    engine::Component* uiManager = nullptr;  // layout reference; nothing to do at start
};

class NoticeViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/NoticeView";
    // Runs on a tap on the picture, before the notice closes; may be empty.
    std::function<void()> actionClickImage;

    static NoticeViewController* Show(engine::GameObject* parent,
                                      std::function<void()> actionClickImage);
    void ClickImage();
    void DoNotShowAgain();
    void Dismiss();
    static void RegisterPrefab();
};

}  // namespace game
