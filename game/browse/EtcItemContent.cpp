/*
 * Runs both extra cells of the Text kind with one component, where etcItemContentType decides the
 * pictures and what a tap does. Start finds the image and button, then loads the pictures through
 * UpdateItem. A colour choice in the settings view comes back through completeEtcItemContent to
 * the list, which calls UpdateItem on the add-text cell.
 */
#include "game/browse/EtcItemContent.h"

#include "engine/core/Log.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/browse/BrowseTemplates.h"
#include "game/cat/Cat.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/TextSettingPrefs.h"
#include "game/popup/ViewKit.h"
#include "game/shell/StoreWriteGuard.h"

namespace game {

void EtcItemContent::Start() {
    image = GetComponent<engine::Image>();
    button = GetComponent<engine::Button>();
    if (button) button->AddListener([this] { OnClickItem(); });
    // Set before the call below, which would otherwise return at once.
    started_ = true;
    UpdateItem();
}

void EtcItemContent::UpdateItem() {
    if (!started_) return;  // the start loads them
    if (etcItemContentType == EtcItemContentType::AddText) {
        // The stored colour, read within the table, so a damaged value never names a missing
        // picture.
        spriteN = engine::AssetCache::OptionalSprite(TextSettingPrefs::AddTextPicture(false));
        spriteP = engine::AssetCache::OptionalSprite(TextSettingPrefs::AddTextPicture(true));
    } else {
        spriteN = engine::AssetCache::OptionalSprite(TextSettingPrefs::TextSettingPicture(false));
        spriteP = engine::AssetCache::OptionalSprite(TextSettingPrefs::TextSettingPicture(true));
    }
    if (image) kit::SetPictureOrPlaceholder(image, spriteN);
    if (button) {
        button->SetTransition(engine::Button::Transition::SpriteSwap);
        // Only the pressed state gets its own sprite; the normal picture is the one on the image.
        button->SetSpriteState({{}, spriteP, {}, {}});
    }
}

void EtcItemContent::OnClickItem() {
    if (etcItemContentType == EtcItemContentType::AddText) {
        auto* cat = goCat ? goCat->GetComponent<Cat>() : nullptr;
        if (!cat) return;
        if (!CatInfo::catPartsItemOverlayText) {
            engine::log::Error("No overlay-text item in the catalog: no text was added");
            return;
        }
        // The guard's result is dropped because nothing on this cell depends on whether the write
        // went through.
        StoreWriteGuard::Run("the new text",
                             [&] { cat->AddCatParts(CatInfo::catPartsItemOverlayText); });
        return;
    }
    if (!showTextSettingView) {
        engine::log::Info("The text settings are not available yet");
        return;
    }
    // The cell can be gone before a colour is chosen, since each accepted kind pick destroys the
    // grid's cells. The weak reference turns such a late call into nothing.
    engine::Weak<EtcItemContent> self(this);
    showTextSettingView(goMainCanvas, [self] {
        if (auto* c = self.Get(); c && c->completeEtcItemContent)
            c->completeEtcItemContent(EtcItemContentType::TextSetting);
    });
}

}  // namespace game
