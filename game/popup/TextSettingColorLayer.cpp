/*
 * Fills the colour row with one button per colour index and links them both ways. A button reports
 * a choice through selectedColor, and the layer answers through updateColor, which reaches all the
 * buttons, so the one chosen before is redrawn too.
 */
#include "game/popup/TextSettingColorLayer.h"

#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/catalog/TextSettingPrefs.h"
#include "game/popup/ButtonTextSettingColor.h"

namespace game {

namespace {
engine::Sprite Picture(const std::string& path) {
    engine::AssetCache* cache = engine::AssetCache::Current();
    return cache ? cache->LoadSprite(path) : engine::Sprite{};
}
}  // namespace

TextSettingColorLayer::TextSettingColorLayer() : prefab(ButtonTextSettingColor::PREFAB) {}

void TextSettingColorLayer::Start() {
    ButtonTextSettingColor::RegisterPrefab();
    engine::Weak<TextSettingColorLayer> self(this);
    for (int i = 0; i < TextSettingPrefs::COLOR_COUNT; ++i) {
        engine::GameObject* go = gameObject().world().Instantiate(prefab, &gameObject());
        auto* button = go ? go->GetComponent<ButtonTextSettingColor>() : nullptr;
        // A template that gives no button skips that colour; the others keep their index.
        if (!button) continue;
        go->SetName("ButtonTextColor:" + std::to_string(i));
        button->index = i;
        button->spriteN = Picture(TextSettingPrefs::ColorButtonPicture(i, false));
        button->spriteP = Picture(TextSettingPrefs::ColorButtonPicture(i, true));
        // Weak handles in both directions: neither the layer nor a button is called once it is
        // gone.
        button->selectedColor = [self] {
            if (auto* layer = self.Get()) layer->SelectedColor();
        };
        engine::Weak<ButtonTextSettingColor> ref(button);
        updateColor.Subscribe(button, [ref] {
            if (auto* b = ref.Get()) b->UpdateColor();
        });
    }
}

void TextSettingColorLayer::SelectedColor() {
    updateColor();
    if (onSelectedColor) onSelectedColor();
}

}  // namespace game
