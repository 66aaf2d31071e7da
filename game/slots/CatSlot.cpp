/*
 * Draws one save-slot cell and keeps it in step with what is stored for its slot. Init makes the
 * first drawing once; later changes come through SetSelect for the look and RefreshCatSlot for the
 * content. Whether the slot is empty is decided by the thumbnail's drawer while it loads, so a
 * load has to come before isEmpty is read.
 */
#include "game/slots/CatSlot.h"

#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalog/DBManager.h"
#include "game/popup/AlertViewController.h"
#include "game/slots/CatSlotCat.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {
std::string Localize(std::string_view key) {
    return engine::Localization::Instance().Get(key);
}
}  // namespace

void CatSlot::Init() {
    if (initialized_) return;
    initialized_ = true;
    BasicBehaviour::Init();
    CreateCatSlot();
    SetSelect(isSelected);
}

void CatSlot::InitVariables() {
    imageSlotBg = goCatSlotBg ? goCatSlotBg->GetComponent<engine::Image>() : nullptr;
    imageNumberBg = goCatSlotNumber ? goCatSlotNumber->GetComponent<engine::Image>() : nullptr;
}

void CatSlot::CreateCatSlot() {
    if (textCatSlotNumber) textCatSlotNumber->SetText(std::to_string(catSlotSeq));
    // The ratio is the thumbnail's width over the canvas width: 270 on a canvas of 1080 gives
    // 0.25. It must be set before RefreshCatSlot, because LoadCat hands it to each part it
    // creates. The width test keeps out a division by zero.
    if (catSlotCat && rtCatSlotCat && UIInfo::canvasWidth > 0) {
        catSlotCat->resizeRatioX = rtCatSlotCat->size().x / UIInfo::canvasWidth;
        catSlotCat->resizeRatioY = catSlotCat->resizeRatioX;
    }
    RefreshCatSlot();
}

void CatSlot::SetSelect(bool selected) {
    isSelected = selected;
    // A selection can arrive before Init has looked the images up.
    if (!imageSlotBg || !imageNumberBg) InitVariables();
    if (imageSlotBg) {
        const engine::Sprite& bg = selected ? slotBgS : slotBgN;
        if (!bg.Empty()) imageSlotBg->SetSprite(bg);
    }
    if (imageNumberBg) {
        const engine::Sprite& badge = selected ? numberBgS : numberBgN;
        if (!badge.Empty()) imageNumberBg->SetSprite(badge);
        imageNumberBg->SetColor(selected ? numberColorS : numberColorN);
    }
}

void CatSlot::RefreshCatSlot() {
    if (catSlotCat) catSlotCat->LoadCat();
    const bool empty = isEmpty();
    if (goCatSlotCat) goCatSlotCat->SetActive(!empty);
    if (goCatSlotEmpty) goCatSlotEmpty->SetActive(empty);
}

bool CatSlot::isEmpty() const {
    return !catSlotCat || catSlotCat->isEmpty;
}

void CatSlot::DeleteCatSlot() {
    // The dialog can outlive the cell, so OK works through a weak handle and does nothing once the
    // cell is gone.
    engine::Weak<CatSlot> self(this);
    AlertViewOptions options;
    options.cancelButtonTitle = Localize("Texts.Cancel");
    options.okButtonTitle = Localize("Texts.Ok");
    options.okButtonDelegate = [self] {
        CatSlot* slot = self.Get();
        if (!slot || !slot->dbManager) return;
        slot->dbManager->DeleteCatPartsWithCatSlotSeq(slot->catSlotSeq);
        slot->RefreshCatSlot();
    };
    AlertViewController::Show(goMainCanvas, Localize("Texts.CatSlotDelete"), options);
}

}  // namespace game
