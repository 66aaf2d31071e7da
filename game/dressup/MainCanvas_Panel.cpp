// Opening and closing the bottom panel: the cat, the panel and the trash can slide together,
// and the right-hand menu switches once all three have arrived.
#include <string>

#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cat/Cat.h"
#include "game/cat/Trash.h"
#include "game/dressup/Bottom.h"
#include "game/dressup/MainCanvas.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {

constexpr const char* kUpDownButton = "ButtonUpDown";

// The button shows where the next press sends the panel.
std::string UpDownPicture(bool open, bool pressed) {
    return std::string("UI/btn_panel_") + (open ? "down" : "up") + (pressed ? "_p" : "_n");
}

// Starts the parts' motion in the screen's first update, once the cat has loaded its parts.
class StartMotionOnOpen : public engine::Component {
  public:
    MainCanvas* main = nullptr;

  protected:
    void Update() override {
        if (main) main->SetCatPartsAmin(true);
        engine::GameObject::Destroy(this);
    }
};

}  // namespace

void MainCanvas::WirePanel() {
    // A new screen starts with the panel open and nothing moving, whatever a previous one left.
    UIInfo::isBottomOpen = true;
    UIInfo::isEndCatAnim = UIInfo::isEndBottomAnim = UIInfo::isEndTrashAnim = true;
    upDownPending_ = false;

    if (goTrash) {
        trash = goTrash->GetComponent<Trash>();
        if (!trash) trash = goTrash->AddComponent<Trash>();
    }
    if (goBottom) {
        bottom = goBottom->GetComponent<Bottom>();
        if (!bottom) bottom = goBottom->AddComponent<Bottom>();
        bottom->itemScrollView = goItemScrollView;
        if (engine::GameObject* upDown = goBottom->FindChild(kUpDownButton)) {
            auto* button = upDown->GetComponent<engine::Button>();
            if (!button) button = upDown->AddComponent<engine::Button>();
            if (auto* image = upDown->GetComponent<engine::Image>())
                button->SetTargetGraphic(image);
            button->AddListener([this] { ToggleBottom(); });
            ShowUpDownPicture();
        }
    }
    if (cat) cat->trash = trash;
    if (startPartsMotionOnOpen) gameObject().AddComponent<StartMotionOnOpen>()->main = this;
}

void MainCanvas::ShowUpDownPicture() {
    engine::GameObject* upDown = goBottom ? goBottom->FindChild(kUpDownButton) : nullptr;
    if (!upDown) return;
    const bool open = UIInfo::isBottomOpen;
    if (auto sprite = engine::AssetCache::OptionalSprite(UpDownPicture(open, false));
        !sprite.Empty())
        if (auto* image = upDown->GetComponent<engine::Image>()) image->SetSprite(sprite);
    if (auto* button = upDown->GetComponent<engine::Button>()) {
        if (auto pressed = engine::AssetCache::OptionalSprite(UpDownPicture(open, true));
            !pressed.Empty()) {
            button->SetTransition(engine::Button::Transition::SpriteSwap);
            button->SetSpriteState({{}, pressed, {}, {}});
        }
    }
}

void MainCanvas::ToggleBottom() {
    UIInfo::isBottomOpen = !UIInfo::isBottomOpen;
    upDownPending_ = true;
    if (cat) cat->ToggleCat([this] { HandleEndCatAnim(); });
    if (bottom) bottom->ToggleBottom([this] { HandleEndBottomAnim(); });
    if (trash) trash->ToggleTrash([this] { HandleEndTrashAnim(); });
    ShowUpDownPicture();
}

void MainCanvas::FullScreenBottom() {
    upDownPending_ = true;
    if (!UIInfo::isBottomOpen) {
        HandleEndCatAnim();
        return;
    }
    UIInfo::isBottomOpen = false;
    if (cat) cat->ToggleCat([this] { HandleEndCatAnim(); });
    if (bottom) bottom->FullScreenBottom();
    if (trash) trash->FullScreenTrash();
    ShowUpDownPicture();
}

void MainCanvas::HandleEndCatAnim() {
    HandleEndAnim();
}

void MainCanvas::HandleEndBottomAnim() {
    HandleEndAnim();
}

void MainCanvas::HandleEndTrashAnim() {
    HandleEndAnim();
}

void MainCanvas::HandleEndAnim() {
    if (!UIInfo::isEndCatAnim || !UIInfo::isEndBottomAnim || !UIInfo::isEndTrashAnim) return;
    if (!upDownPending_) return;
    upDownPending_ = false;
    AfterEndUpDownAnim();
}

void MainCanvas::AfterEndUpDownAnim() {
    const bool open = UIInfo::isBottomOpen;
    if (goRightOpenMenu) goRightOpenMenu->SetActive(open);
    if (goRightCloseMenu) goRightCloseMenu->SetActive(!open);
    // A capture that closed the panel takes its picture now that nothing moves.
    if (progressTakeScreenshot && onSettledForScreenshot) onSettledForScreenshot();
}

void MainCanvas::SetCatPartsAmin(bool isStart) {
    if (cat) cat->SetCatPartsAnim(isStart);
}

}  // namespace game
