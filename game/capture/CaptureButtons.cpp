/*
 * Connects the dress-up screen's picture controls to MainCanvas. It adds the flash and the
 * camera's GIF recorder, hooks up the screenshot that waits for the panel, then wires the three
 * buttons to their actions. Components already present are reused. The callbacks hold MainCanvas
 * weakly and do nothing once it is gone.
 */
#include "game/capture/CaptureButtons.h"

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/gif/GifRecorder.h"
#include "engine/render/AssetCache.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/capture/ButtonCaptureGIF.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/FlashOverlay.h"

namespace game {

namespace {

// Null comes back only for a missing object, which is how BuildOn learns whether there is a GIF
// button to animate.
engine::Button* Wire(engine::GameObject* o, const std::string& pressed,
                     std::function<void(MainCanvas&)> action, MainCanvas& main) {
    if (!o) return nullptr;
    auto* button = o->GetComponent<engine::Button>();
    if (!button) button = o->AddComponent<engine::Button>();
    if (auto* image = o->GetComponent<engine::Image>()) button->SetTargetGraphic(image);
    // Without a pressed picture the button keeps the transition it has. With one, the current
    // state is copied first, so its other pictures survive.
    if (auto sprite = engine::AssetCache::OptionalSprite(pressed); !sprite.Empty()) {
        button->SetTransition(engine::Button::Transition::SpriteSwap);
        engine::Button::SpriteState s = button->spriteState();
        s.pressed = sprite;
        button->SetSpriteState(s);
    }
    button->AddListener([self = engine::Weak<MainCanvas>(&main), action = std::move(action)] {
        if (auto* m = self.Get()) action(*m);
    });
    return button;
}

}  // namespace

void CaptureButtons::BuildOn(engine::World&, MainCanvas& main, engine::GameObject* camera) {
    if (main.goFlashOverlay && !main.goFlashOverlay->GetComponent<FlashOverlay>())
        main.goFlashOverlay->AddComponent<FlashOverlay>();

    if (camera) {
        auto* recorder = camera->GetComponent<engine::GifRecorder>();
        if (!recorder) recorder = camera->AddComponent<engine::GifRecorder>();
        recorder->capturedCamera = camera->GetComponent<engine::Camera>();
        main.capture = camera;
    }

    main.onSettledForScreenshot = [self = engine::Weak<MainCanvas>(&main)] {
        if (auto* m = self.Get()) m->StartScreenshotAfterPanel();
    };

    engine::GameObject* menu = main.goRightCloseMenu;
    // The flash, the recorder and the settled callback are already in place here, so they work
    // without the menu.
    if (!menu) return;
    Wire(
        menu->FindChild("ButtonShare"), "UI/btn_share_p", [](MainCanvas& m) { m.TakeScreenshot(); },
        main);
    Wire(
        menu->FindChild("ButtonGallery"), "UI/btn_gallery_p",
        [](MainCanvas& m) { m.TakeScreenshotWithGallery(); }, main);
    engine::GameObject* gif = menu->FindChild("ButtonGif");
    if (Wire(
            gif, "UI/btn_gif_p", [](MainCanvas& m) { m.TakeGIF(); }, main)) {
        // The Animator goes on before the look, because the look's Awake searches for it once and
        // keeps the pointer.
        if (!gif->GetComponent<engine::Animator>()) gif->AddComponent<engine::Animator>();
        auto* look = gif->GetComponent<ButtonCaptureGIF>();
        if (!look) look = gif->AddComponent<ButtonCaptureGIF>();
        look->racDefault = ButtonCaptureGIF::Pulse();
        look->spritePressDefault = engine::AssetCache::OptionalSprite("UI/btn_gif_p");
        // The fields were filled after the component was added, so they reach the button and the
        // animator only through this call.
        look->Apply();
    }
}

}  // namespace game
