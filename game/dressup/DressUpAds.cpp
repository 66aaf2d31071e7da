/*
 * Adds the adverts to a built main screen: the AdsManager, the components tied to the banner, and
 * the secret button with its icon, glow and progress bar. BuildAdvertsOn sets up the manager
 * first, then has BuildSecretButton wire an AdController, which the reward events feed and whose
 * button opens the secret view through MainCanvas. DressUpStartStep calls StartAdvertsAndReview
 * from its own Start. `main` may be null; the steps that need it are then skipped.
 */
#include "game/dressup/DressUpAds.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerAdCanvas.h"
#include "game/ads/BannerAdChanger.h"
#include "game/ads/TestAdOverlay.h"
#include "game/ads/TopOverlay.h"
#include "game/dressup/DBManagerComponent.h"
#include "game/dressup/MainCanvas.h"
#include "game/messaging/MessagingManager.h"
#include "game/popup/ViewKit.h"
#include "game/shell/MainSceneFrame.h"

namespace game {

namespace {

// Without a current AssetCache the sprite is empty, so the screen is still built, only without
// these pictures.
engine::Sprite Picture(const char* asset) {
    auto* cache = engine::AssetCache::Current();
    return cache ? cache->LoadSprite(asset) : engine::Sprite{};
}

// The screen's start: after every object of the screen was created and started.
class DressUpStartStep : public engine::Component {
  public:
    MainCanvas* main = nullptr;

  protected:
    void Start() override {
        if (main) main->StartAdvertsAndReview();
    }
};

// The glow behind a full secret button: breathes while the gift waits.
class FullSecretGlow : public engine::Component {
  protected:
    void Update() override {
        t_ += engine::Time::deltaTime();
        // The sine runs from -1 to 1, so the scale stays between 0.92 and 1.08; at 4 radians a
        // second one breath takes about 1.57 seconds.
        const float s = 1.0f + 0.08f * std::sin(t_ * 4.0f);
        transform().SetLocalScale({s, s, 1});
    }

  private:
    float t_ = 0;
};

// Creates the widgets and stores each one the controller needs in its fields. `main->dbManager` is
// read once, here, so it has to be set before this runs.
AdController* BuildSecretButton(engine::GameObject* button, MainCanvas* main) {
    auto* controller = button->AddComponent<AdController>();
    controller->dbManager = main ? main->dbManager : nullptr;
    controller->progressSpeed = 10;
    controller->spriteSecretN = Picture("UI/secret_n");
    controller->spriteSecretP = Picture("UI/secret_p");
    controller->spriteFullSecretN = Picture("UI/secret_full_n");
    controller->spriteFullSecretP = Picture("UI/secret_full_p");

    // The effect sits behind the icon.
    engine::GameObject* effect = kit::Node(button, "SecretFullEffect");
    kit::Fill(effect, -22, -22, -22, -22);
    auto* glow = effect->AddComponent<engine::Image>();
    glow->SetSprite(controller->spriteFullSecretN);
    glow->SetColor({1, 0.86f, 0.45f, 0.45f});
    // Decoration only: the glow, like the bar's pictures and label, must not catch presses meant
    // for the button.
    glow->SetRaycastTarget(false);
    effect->AddComponent<FullSecretGlow>();
    // Hidden from the start; the controller receives the object through goEffectFullSecret.
    effect->SetActive(false);
    controller->goEffectFullSecret = effect;

    engine::GameObject* icon = kit::Node(button, "SecretIcon");
    kit::Fill(icon, -10, -10, -10, -10);
    controller->imageSecret = icon->AddComponent<engine::Image>();
    controller->imageSecret->SetSprite(controller->spriteSecretN);

    // The button's own picture gives way to the icon, which the button swaps when pressed.
    if (auto* own = button->GetComponent<engine::Image>()) own->SetColor({1, 1, 1, 0});
    auto* b = button->AddComponent<engine::Button>();
    b->SetTargetGraphic(controller->imageSecret);
    b->SetTransition(engine::Button::Transition::SpriteSwap);
    engine::Button::SpriteState state;
    state.pressed = controller->spriteSecretP;
    b->SetSpriteState(state);
    controller->buttonSecret = b;

    engine::GameObject* bar = kit::Node(button, "SecretProgress");
    kit::Place(bar, {0.5f, 0}, {0, 2}, {132, 34});
    auto* barBg = bar->AddComponent<engine::Image>();
    barBg->SetSprite(Picture("UI/progress_bg"));
    barBg->SetRaycastTarget(false);
    engine::GameObject* fill = kit::Node(bar, "SecretProgressFill");
    kit::Fill(fill);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetSprite(Picture("UI/progress_fill"));
    fillImage->SetType(engine::Image::Type::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The empty bar and the "0/0" label are placeholders until real progress is written through
    // imageProgress and textCount.
    fillImage->SetFillAmount(0);
    fillImage->SetRaycastTarget(false);
    controller->imageProgress = fillImage;

    engine::Text* count = kit::Label(bar, "SecretCount", "0/0", 26, kit::colors::Ink, true);
    kit::Fill(&count->gameObject());
    count->SetRaycastTarget(false);
    controller->textCount = count;

    if (main) {
        // MainCanvas is held weakly, so a press after it is gone does nothing. The controller sits
        // on the same object as the button, so it is captured directly.
        engine::Weak<MainCanvas> m(main);
        b->AddListener([m, controller] {
            if (MainCanvas* mc = m.Get()) mc->ShowSecretView(controller);
        });
    }
    return controller;
}

}  // namespace

void BuildAdvertsOn(engine::World& w, MainSceneParts& frame, MainCanvas* main) {
    engine::GameObject* root = frame.mainCanvas;
    MessagingManager::Ensure();

    engine::GameObject* adsObject = w.Create("AdsManager", root);
    auto* ads = adsObject->AddComponent<AdsManager>();
    ads->mainCanvas = root;
    ads->ApplyUnitSettings();
    if (main) main->adsManager = ads;

    // The regions hanging from the top edge move below the banner.
    for (engine::GameObject* region : {frame.mainLayer, frame.catSlotLayer, frame.popupMore}) {
        // A region the frame does not have is null and is skipped.
        if (region) region->AddComponent<BannerAdChanger>();
    }
    root->AddComponent<BannerAdCanvas>();
    // The more menu is a top-level overlay: no app-open advert while it is open.
    if (frame.popupMore) frame.popupMore->AddComponent<TopOverlay>()->adsManager = ads;

    if (engine::GameObject* secret = w.Find("LeftMenu/ButtonSecret", true)) {
        AdController* controller = BuildSecretButton(secret, main);
        // Every paid reward counts one view toward the next gift.
        engine::Weak<AdController> c(controller);
        auto count = [c] {
            if (AdController* ac = c.Get()) ac->AdViewComplete();
        };
        // One handler serves both events, so an item reward and a GIF reward each lead to one
        // AdViewComplete call.
        ads->onItemComplete.Subscribe(controller, count);
        ads->onGIFComplete.Subscribe(controller, count);
    }

    // `main` is filled in right after the component is added; if it is null, Start does nothing.
    root->AddComponent<DressUpStartStep>()->main = main;
    TestAdOverlay::Create(w);
}

}  // namespace game
