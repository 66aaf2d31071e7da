#pragma once
// The more-games list: one picture card per game, each opening its store link after asking.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/popup/PopupContent.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine

namespace game {

using Picture = std::shared_ptr<const engine::PixelImage>;

class MoreGameViewController : public engine::Component {
  public:
    static constexpr const char* PREFAB = "Prefabs/MoreGameView";

    engine::GameObject* content = nullptr;  // the list's container
    std::vector<Picture> androidImages;
    std::vector<std::string> androidLinks;
    std::vector<Picture> iOSImages;
    std::vector<std::string> iOSLinks;
    // What each card says: the game's name, an icon (a packaged picture) and a line of text
    // (a localization key), in the order of the links.
    std::vector<std::string> gameNames;
    std::vector<std::string> gameIcons;
    std::vector<std::string> gameTextKeys;

    static MoreGameViewController* Show(engine::GameObject* parent);
    void ClickPlay() { Dismiss(); }
    void Dismiss();
    static void RegisterPrefab();

  private:
    void Fill();
};

class MoreGameContent : public engine::Component {
  public:
    engine::Image* imagePanel = nullptr;
    engine::Weak<engine::GameObject> controller;  // the view
    Picture image;
    std::string link;

    // Asks first; a link that cannot be opened (no browser, no opener) is told to the player.
    void OpenLink();
};

// Opens like every popup, with the list's scrolling off until the panel has its size.
class MoreGameViewContent : public PopupContent {
  public:
    engine::ScrollRect* contentScrollRect = nullptr;

  protected:
    void Start() override;
};

}  // namespace game
