/*
 * Fills the item grid for the kind that KindScrollContent has put in catPartsKind. Each build
 * discards the old cells, instantiates new ones from the templates and copies in the references
 * they use when started or tapped. If a scroll is asked for, a routine sets the position at the
 * end of the frame. Set catPartsKind before calling CreateContent, which reads it from the field.
 */
#include "game/browse/ItemScrollContent.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"
#include "game/browse/EtcItemContent.h"
#include "game/browse/ItemContent.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/DBManagerComponent.h"

namespace game {

void ItemScrollContent::Init() {
    if (initialized_) return;
    initialized_ = true;
    BasicBehaviour::Init();
    // While no kind has been picked, this first build just shows the empty notice.
    CreateContent(0);
}

void ItemScrollContent::InitVariables() {
    // Replaces the pointer given at layout time with one looked up from goDBManager.
    dbManager = DBManagerComponent::Find(goDBManager);
}

void ItemScrollContent::CreateContent(int scrollMove) {
    BrowseTemplates::Register();
    for (engine::GameObject* child : gameObject().children()) engine::GameObject::Destroy(child);
    // The text cells are destroyed with the rest, so their pointers must not outlive them:
    // CompleteEtcItemContent takes a non-null pointer as a live cell.
    goEtcItemContentTextSetting = nullptr;
    goEtcItemContentAddText = nullptr;
    if (!catPartsKind || !dbManager) {
        if (goEmptyItem) goEmptyItem->SetActive(true);
        return;
    }

    const auto items = dbManager->GetListCatPartsItem(catPartsKind);
    auto& world = gameObject().world();
    // Made before the item loop so that these two take the first places in the grid.
    if (catPartsKind->catPartsKindType == CatPartsKindType::Text) {
        for (auto type : {EtcItemContentType::TextSetting, EtcItemContentType::AddText}) {
            engine::GameObject* cell = world.Instantiate(prefabEtc, &gameObject());
            auto* etc = cell ? cell->GetComponent<EtcItemContent>() : nullptr;
            if (!etc) continue;
            const bool setting = type == EtcItemContentType::TextSetting;
            cell->SetName(setting ? "EtcItem:TextSetting" : "EtcItem:AddText");
            etc->etcItemContentType = type;
            etc->goMainCanvas = goMainCanvas;
            etc->goCat = goCat;
            etc->completeEtcItemContent = [this](EtcItemContentType t) {
                CompleteEtcItemContent(t);
            };
            (setting ? goEtcItemContentTextSetting : goEtcItemContentAddText) = cell;
        }
    }
    for (const auto& item : items) {
        if (!item) continue;
        engine::GameObject* cell = world.Instantiate(prefab, &gameObject());
        auto* content = cell ? cell->GetComponent<ItemContent>() : nullptr;
        if (!content) continue;
        // Kind 3 and item number 12 give "Item:3:12".
        cell->SetName(fmt::format("Item:{}:{}", catPartsKind->seq, item->itemNumber));
        content->goMainCanvas = goMainCanvas;
        content->goCat = goCat;
        content->goBg = goBg;
        content->catPartsItem = item;
        content->dbManager = dbManager;
        content->adsManager = adsManager;
    }
    // Only catalog items count here, not the Text kind's extra cells.
    if (goEmptyItem) goEmptyItem->SetActive(items.empty());

    if (scrollMove != 0) {
        // An earlier request may still be waiting for the end of the frame. Stopping it leaves the
        // latest one to decide the position.
        if (autoScroll_.IsRunning()) StopRoutine(autoScroll_);
        autoScroll_ = StartRoutine(AutoScroll(scrollMove));
    }
}

engine::Routine ItemScrollContent::AutoScroll(int scrollMove) {
    // The position is a fraction of the content's height, which changes with the cells just made,
    // so it is set only after the frame's work is done. 1 is the top and 0 the bottom.
    co_await engine::WaitForEndOfFrame();
    auto* scroll = goItemScroll ? goItemScroll->GetComponent<engine::ScrollRect>() : nullptr;
    if (scroll) scroll->SetVerticalNormalizedPosition(scrollMove == 1 ? 1.0f : 0.0f);
}

void ItemScrollContent::CompleteEtcItemContent(EtcItemContentType etcItemContentType) {
    // Only the add-text cell shows the chosen colour, so it alone is reloaded. Its pointer is null
    // while another kind is on show.
    if (etcItemContentType != EtcItemContentType::TextSetting || !goEtcItemContentAddText) return;
    if (auto* etc = goEtcItemContentAddText->GetComponent<EtcItemContent>()) etc->UpdateItem();
}

}  // namespace game
