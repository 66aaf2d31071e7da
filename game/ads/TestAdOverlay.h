#pragma once
// Draws the desktop advertising SDK's test adverts over the game: the banner strip at the top
// edge and the full-screen adverts with their close button "AdCloseButton". On a phone the SDK
// draws its own; this layer then finds no desktop SDK and stays empty.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace game {

class TestAdOverlay : public engine::Component {
  public:
    static constexpr int SORTING_ORDER = 1000;
    // A screen-space canvas above everything else of the world, with this component on it.
    static TestAdOverlay* Create(engine::World& world);

    engine::GameObject* goBanner = nullptr;
    engine::GameObject* goFullScreen = nullptr;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Build();
    void ShowFullScreen(int format);
    engine::Text* title_ = nullptr;
    // The card's picture is large and only a full-screen advert shows it: loaded on the first.
    engine::Image* card_ = nullptr;
    bool cardLoaded_ = false;
    engine::Text* body_ = nullptr;
    engine::Text* countdown_ = nullptr;
    int shownFormat_ = -1;
    double shownAt_ = -1;
};

}  // namespace game
