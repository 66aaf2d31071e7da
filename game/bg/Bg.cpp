#include "game/bg/Bg.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/CatTemplates.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/DBManagerComponent.h"
#include "game/shell/StoreWriteGuard.h"
#include "game/ui/UIResize.h"

namespace game {

Bg::Bg() : prefab(CatTemplates::BG_PARTS), subPrefab(CatTemplates::BG_SUB) {}

void Bg::Start() {
    Init();
}

void Bg::Init() {
    if (initialized_) return;
    initialized_ = true;
    BasicBehaviour::Init();
    LoadCat();
}

void Bg::ResetGroupTables() {
    hashtableCatPartsKindPrefab.clear();
    if (!dbManager) return;
    for (const auto& kind : dbManager->GetListCatPartsKind())
        if (kind) hashtableCatPartsKindPrefab[kind->seq];
}

void Bg::InitVariables() {
    CatTemplates::Register();
    dbManager = DBManagerComponent::Find(goDBManager);
    if (!dbManager) engine::log::Error("The background has no database: it stays empty");
    // A store that fails here still leaves the background its container (made next).
    try {
        ResetGroupTables();
    } catch (const std::exception& e) {
        engine::log::Errorf("The background could not read the kinds: {}", e.what());
    }
}

float Bg::WideScreenScale() {
    return UIResize::AspectRatioToReference();
}

void Bg::InitUISize() {
    layoutScale_ = transform().localScale();
    const float f = WideScreenScale();
    if (f > 1) {
        const auto s = transform().localScale();
        transform().SetLocalScale({f, f, s.z});
    }
    auto& world = gameObject().world();
    goSub = world.Instantiate(subPrefab, &gameObject());
    if (!goSub) goSub = world.Create("", &gameObject());
    goSub->SetName("Sub");
}

void Bg::Relayout() {
    if (!initialized_) return;  // InitUISize scales it when it starts
    const float f = WideScreenScale();
    const engine::Vec3 s = layoutScale_;
    transform().SetLocalScale(f > 1 ? engine::Vec3{f, f, s.z} : s);
}

engine::GameObject* Bg::CreatePart() {
    return goSub ? gameObject().world().Instantiate(prefab, goSub) : nullptr;
}

void Bg::LoadCat() {
    if (goSub)
        for (auto* child : goSub->children()) engine::GameObject::Destroy(child);
    ResetGroupTables();
    if (!dbManager) return;
    for (const auto& r : dbManager->GetListMainWearCatParts(true)) {
        if (!r || !r->catPartsItem || !r->catPartsItem->catPartsKind) continue;
        const int kindSeq = r->catPartsItem->catPartsKind->seq;
        auto table = hashtableCatPartsKindPrefab.find(kindSeq);
        if (table == hashtableCatPartsKindPrefab.end()) {
            engine::log::Errorf(
                "Background layer {} of item {} skipped: kind {} is not in the catalog", r->seq,
                r->catPartsItem->seq, kindSeq);
            continue;
        }
        engine::GameObject* part = CreatePart();
        if (!part) continue;
        table->second[r->catPartsGroup].push_back(part);
        if (CatParts* c = CatPartsOf(part)) {
            c->UpdateCatParts(*r, resizeRatioX, resizeRatioY);
            NamePart(*part, *c);
        }
    }
}

namespace {

bool AnyAlive(const Bg::PartList& list) {
    for (const auto& part : list)
        if (part) return true;
    return false;
}

void DestroyAll(Bg::BgGroupTable& table) {
    for (auto& [group, list] : table)
        for (auto& part : list)
            if (auto* p = part.Get()) engine::GameObject::Destroy(p);
    table.clear();
}

}  // namespace

void Bg::TakeOff(BgGroupTable& table) {
    // The rows go first, in one statement: when the store refuses nothing has been destroyed
    // yet, so the screen still matches the store.
    std::vector<int> groups;
    for (const auto& [group, list] : table)
        if (AnyAlive(list)) groups.push_back(group);
    // Nothing to delete is no write: it must not pass for storage that takes writes again.
    if (dbManager && !groups.empty() && !StoreWriteGuard::Run("taking off the background", [&] {
            dbManager->DeleteCatParts(CatInfo::MAIN_CAT_SLOT_SEQ, groups);
        }))
        return;
    DestroyAll(table);
}

void Bg::AddCatParts(const CatPartsItemPtr& item) {
    if (!item || !item->catPartsKind || !dbManager) return;
    const auto& kind = item->catPartsKind;
    auto t = hashtableCatPartsKindPrefab.find(kind->seq);
    // Only backgrounds belong here; anything else would be stored under the background's group.
    if (kind->catPartsKindType != CatPartsKindType::Bg || t == hashtableCatPartsKindPrefab.end()) {
        engine::log::Errorf("Item {} of kind {} cannot be a background: not added", item->seq,
                            kind->seq);
        return;
    }
    BgGroupTable& table = t->second;

    std::vector<engine::GameObject*> placed;
    std::vector<const CatParts*> rows;
    for (const CatPartsSubItemType s : item->listCatPartsSubItemType) {
        engine::GameObject* part = CreatePart();
        if (!part) continue;
        placed.push_back(part);
        const auto r = dbManager->GetCatPartsSubItem(
            static_cast<int>(s), CatInfo::MAIN_CAT_SLOT_SEQ, CatInfo::BG_WEAR_CAT_PARTS_SEQ, item);
        CatParts* c = CatPartsOf(part);
        if (!r || !c) continue;
        c->UpdateCatParts(*r, resizeRatioX, resizeRatioY);
        NamePart(*part, *c);
        rows.push_back(c);
    }

    // The old background's rows go and the new one's come in one commit: a run killed between
    // the two must not leave the cat without a background.
    std::vector<int> oldGroups;
    if (!kind->isMultiple)
        for (const auto& [group, list] : table)
            if (AnyAlive(list)) oldGroups.push_back(group);
    // Storage that refuses the commit leaves the old background on screen and in the store.
    const bool stored = StoreWriteGuard::Run(
        "the background",
        [&] { dbManager->ReplaceCatPartsGroups(CatInfo::MAIN_CAT_SLOT_SEQ, oldGroups, rows); },
        [&] {
            for (auto* part : placed) engine::GameObject::Destroy(part);
        });
    if (!stored) return;
    if (!kind->isMultiple) DestroyAll(table);
    auto& shown = table[CatInfo::BG_WEAR_CAT_PARTS_SEQ];
    shown.insert(shown.end(), placed.begin(), placed.end());
}

void Bg::TrashSelectedCatPartsKind(int kindSeq) {
    auto t = hashtableCatPartsKindPrefab.find(kindSeq);
    if (t != hashtableCatPartsKindPrefab.end()) TakeOff(t->second);
}

std::vector<const CatParts*> Bg::CollectCatParts() const {
    return PartRecordsUnder(gameObject());
}

}  // namespace game
