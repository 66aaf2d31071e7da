/*
 * Shows the icon of one kind and passes a tap on to the strip through selectKind. The selection
 * itself is kept in MainCanvas, so a cell works out its look afresh on each refresh.
 */
#include "game/browse/KindContent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/catalog/CatInfo.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/ViewKit.h"

namespace game {

void KindContent::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->AddListener([this] { OnClickKind(); });
    image = GetComponent<engine::Image>();
    // Refreshes that arrive before the start find no image and return; this call catches up.
    RefreshContent();
}

void KindContent::RefreshContent() {
    if (!image || !catPartsKind) return;
    const bool selected = mainCanvas && mainCanvas->selectedCatPartsKind &&
                          mainCanvas->selectedCatPartsKind->seq == catPartsKind->seq;
    // Hidden is tested first, so a hidden kind shows OFF even while selected.
    const engine::Sprite& icon = CatInfo::hashtableRemoveCatPartsKindSeq.contains(catPartsKind->seq)
                                     ? catPartsKind->spKindIconOFF
                                 : selected ? catPartsKind->spKindIconP
                                            : catPartsKind->spKindIconN;
    // Every pick refreshes every cell: only a changed icon is set again.
    if (shown_ == &icon) return;
    // The address is enough to tell the icons apart, as each is a separate field of the kind
    // record.
    shown_ = &icon;
    kit::SetPictureOrPlaceholder(image, icon);
}

void KindContent::SelectContent(CatPartsKindType catPartsKindType) {
    // The strip asks all its cells, and only those of the wanted type answer. The 1 scrolls the
    // grid to its top.
    if (catPartsKind && catPartsKind->catPartsKindType == catPartsKindType && selectKind)
        selectKind(catPartsKind, 1);
}

void KindContent::OnClickKind() {
    if (selectKind) selectKind(catPartsKind, 1);
}

}  // namespace game
