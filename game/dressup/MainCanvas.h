#pragma once
// The dress-up screen's controller: when the screen is created it computes the screen's
// movement distances and finds the components it works with.
#include <memory>

#include "engine/scene/Component.h"
#include "game/catalog/CatPartsKind.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class Bg;
class Cat;
class DBManager;

class MainCanvas : public engine::Component {
  public:
    // Set by the screen layout.
    engine::GameObject* goCat = nullptr;
    engine::GameObject* goBg = nullptr;
    engine::GameObject* goTrash = nullptr;
    engine::GameObject* goBottom = nullptr;
    engine::GameObject* goKindScrollContent = nullptr;
    engine::GameObject* goItemScrollView = nullptr;
    engine::GameObject* goItemScrollContent = nullptr;
    engine::GameObject* goCatSlotContent1 = nullptr;
    engine::GameObject* goCatSlotContent2 = nullptr;
    engine::GameObject* goCatSlotContent3 = nullptr;
    engine::GameObject* goCatSlotPageInputField = nullptr;
    engine::GameObject* goFlashOverlay = nullptr;
    engine::GameObject* goRightOpenMenu = nullptr;
    engine::GameObject* goRightCloseMenu = nullptr;
    // Found when the screen is created.
    DBManager* dbManager = nullptr;
    Cat* cat = nullptr;
    Bg* bg = nullptr;
    int selectedCatSlotSeq = 0;
    engine::Camera* mainCamera = nullptr;
    engine::GameObject* capture = nullptr;
    bool progressTakeScreenshot = false;
    bool progressTakeGIF = false;
    CatPartsKindPtr selectedCatPartsKind;

    // The start-up wiring; the layout calls it once every object of the screen exists and
    // before any of them starts, because the cat reads the distances when it starts.
    void WireScreen();
};

}  // namespace game
