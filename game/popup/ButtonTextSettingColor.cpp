/*
 * Builds a colour button and ties its tap to the stored colour preference. Start connects the
 * listener and draws the first state, so index, sprites and callback should be set before it runs.
 */
#include "game/popup/ButtonTextSettingColor.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/catalog/TextSettingPrefs.h"
#include "game/popup/PushButton.h"
#include "game/popup/ViewKit.h"
#include "game/shell/SoundManager.h"

namespace game {

namespace {
engine::GameObject* Build(engine::World&, engine::GameObject* parent) {
    engine::GameObject* go = kit::Node(parent, "ButtonTextColor");
    go->AddComponent<engine::Image>()->SetPreserveAspect(true);
    go->AddComponent<PushButton>();
    go->AddComponent<ButtonNormalEffect>();
    go->AddComponent<ButtonTextSettingColor>();
    return go;
}
}  // namespace

void ButtonTextSettingColor::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, Build);
}

void ButtonTextSettingColor::Start() {
    if (auto* button = GetComponent<PushButton>()) {
        engine::Weak<ButtonTextSettingColor> self(this);
        button->AddListener([self] {
            if (auto* b = self.Get()) b->OnClickItem();
        });
    }
    // Must precede UpdateColor, which returns without drawing while the image is null.
    image = GetComponent<engine::Image>();
    UpdateColor();
}

void ButtonTextSettingColor::OnClickItem() {
    // Stored before the callback runs, so the listener already reads the new choice. This method
    // does not call UpdateColor; redrawing the buttons is a separate step.
    TextSettingPrefs::SetColorIndex(index);
    if (selectedColor) selectedColor();
}

void ButtonTextSettingColor::UpdateColor() {
    if (!image) return;
    image->SetSprite(TextSettingPrefs::ColorIndex() == index ? spriteP : spriteN);
}

}  // namespace game
