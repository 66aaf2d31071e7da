/*
 * Builds a slot's thumbnail as child objects made from one registered template. Each drawing
 * starts by clearing the old parts, then turns records into parts one by one through AddPart. The
 * records come from the store, from the initial cat's list or from a single item. The owning slot
 * supplies the slot number and the scale, and reads isEmpty back after LoadCat.
 */
#include "game/slots/CatSlotCat.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/slots/CatSlot.h"
#include "game/slots/CatSlotPartsPrefab.h"

namespace game {

void CatSlotCat::RegisterPrefab() {
    // The template is registered under a global name, so a second call leaves the first one in
    // place.
    if (engine::World::HasPrefab(PREFAB)) return;
    engine::World::RegisterPrefab(
        std::string(PREFAB), [](engine::World& w, engine::GameObject* parent) {
            engine::GameObject* o = w.Create("Part", parent);
            auto* rt = o->AddComponent<engine::RectTransform>();
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetAnchoredPosition({0, 0});
            o->AddComponent<CatPartsComponent>();
            auto* image = o->AddComponent<engine::Image>();
            image->SetRaycastTarget(false);  // a picture only: taps go to the cell
            image->SetEnabled(false);        // nothing to draw until placed
            o->AddComponent<CatSlotPartsPrefab>();
            return o;
        });
}

void CatSlotCat::Clear() {
    for (engine::GameObject* child : gameObject().children()) engine::GameObject::Destroy(child);
}

void CatSlotCat::AddPart(const CatPartsSubItem& layer) {
    engine::GameObject* part = gameObject().world().Instantiate(prefab, &gameObject());
    if (!part) return;
    CatParts* c = CatPartsOf(part);
    if (!c) return;
    // The record is filled before Place, which takes size, offset and picture from it and does its
    // work only once. Parts placed first would keep the values of an unfilled record.
    c->UpdateCatParts(layer, resizeRatioX, resizeRatioY);
    NamePart(*part, *c);
    if (auto* p = part->GetComponent<CatSlotPartsPrefab>()) p->Place();
}

void CatSlotCat::LoadCat() {
    // Clearing comes before the checks, so a slot that turns out to have nothing to load does not
    // keep the previous slot's cat.
    Clear();
    if (!dbManager || !catSlot) {
        isEmpty = true;
        return;
    }
    // One query: paging through the slots reads three of these per page.
    const auto rows = dbManager->GetListCatSlotThumbnail(catSlot->catSlotSeq);
    if (rows.empty()) {
        isEmpty = true;
        return;
    }
    for (const auto& r : rows) {
        // The kind is read through two pointers, so a row missing either link is skipped and the
        // other layers still draw.
        if (!r || !r->catPartsItem || !r->catPartsItem->catPartsKind) continue;
        if (r->catPartsItem->catPartsKind->catPartsKindType == CatPartsKindType::OverlayText)
            continue;
        AddPart(*r);
    }
    isEmpty = false;
}

void CatSlotCat::InitCatParts() {
    Clear();
    // Only the parts change here; isEmpty keeps the value of the last LoadCat.
    for (const auto& r : CatInfo::listInitCatPartsSubItem)
        if (r) AddPart(*r);
}

void CatSlotCat::AddCatParts(const CatPartsItemPtr& catPartsItem) {
    if (!catPartsItem || !dbManager || !catSlot) return;
    // One item can cover several layer types, and each is looked up separately; a type without a
    // record adds no part.
    for (auto type : catPartsItem->listCatPartsSubItemType) {
        if (auto r = dbManager->GetCatPartsSubItem(static_cast<int>(type), catSlot->catSlotSeq, 1,
                                                   catPartsItem))
            AddPart(*r);
    }
}

}  // namespace game
