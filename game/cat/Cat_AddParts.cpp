// Dressing the main cat: picking an item, restoring the basic parts, clearing a kind, and the
// hidden kinds that follow what the cat wears.
//
// A pick does all of its store work in one transaction: a pick that fails (or a process killed
// during it) leaves the stored cat as it was before the pick, never without its replaced item
// or its body. A failing statement leaves the screen as it was too. The commit itself, whose
// disk syncs can take tens of milliseconds, runs on the committer thread while the frame goes
// on; should it fail, the cat on screen is put back as stored (SettlePick).
#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/browse/KindScrollContent.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"
#include "game/shell/StoreWriteGuard.h"

namespace game {

namespace {

void ShowAlert(MainCanvas* mainCanvas, const std::string& key) {
    AlertViewController::Show(mainCanvas ? &mainCanvas->gameObject() : nullptr,
                              engine::Localization::Instance().Get(key));
}

std::set<engine::GameObject*> AllParts(const KindGroupTables& tables) {
    std::set<engine::GameObject*> all;
    for (const auto& [kind, table] : tables)
        for (const auto& [group, list] : table) all.insert(list.begin(), list.end());
    return all;
}

}  // namespace

void Cat::SettlePick(bool wait) {
    if (pendingPick_.Empty() || (!wait && !pendingPick_.Done())) return;
    const std::exception_ptr error = std::exchange(pendingPick_, {}).Wait();
    if (!error) return;
    // The store rolled the pick back: the cat on screen follows it.
    StoreWriteGuard::Run(
        "the pick", [&] { std::rethrow_exception(error); }, [this] { LoadCat(); });
}

void Cat::AddCatParts(const CatPartsItemPtr& catPartsItem) {
    SettlePick();
    if (!catPartsItem || !catPartsItem->catPartsKind) {
        engine::log::Error("No item to put on the cat");
        return;
    }
    const CatPartsKind& kind = *catPartsItem->catPartsKind;
    if (CatInfo::hashtableRemoveCatPartsKindSeq.contains(kind.seq)) {
        ShowAlert(mainCanvas, "Texts.KindNotAvailable");
        return;
    }
    auto table = hashtableCatPartsKindPrefab.find(kind.seq);
    if (table == hashtableCatPartsKindPrefab.end()) {
        engine::log::Errorf("Item {} not put on: kind {} has no place on the cat",
                            catPartsItem->seq, kind.seq);
        return;
    }
    if (!dbManager) {
        engine::log::Error("The cat has no database: the item was not put on");
        return;
    }

    auto pick = dbManager->BeginPick();
    // Replacement: the rows of every group the kind wears go first, so a number they free is
    // the next one handed out.
    if (!kind.isMultiple) {
        for (const auto& [group, list] : table->second) {
            if (list.empty()) continue;
            const CatParts* last = CatPartsOf(list.back());
            pick.DeleteCatParts(last ? last->catSlotSeq : CatInfo::MAIN_CAT_SLOT_SEQ, {group});
        }
    }
    const auto layers = pick.GetCatPartsSubItem(catPartsItem, CatInfo::MAIN_CAT_SLOT_SEQ);
    if (layers.empty()) {
        // Nothing to place: the replaced parts stay on too (the transaction is rolled back).
        engine::log::Errorf("Item {} of kind {} has no layers: nothing was put on",
                            catPartsItem->seq, kind.seq);
        return;
    }

    const KindGroupTables before = hashtableCatPartsKindPrefab;
    GroupTable replaced;
    std::vector<engine::GameObject*> hiddenParts;
    std::map<int, int> hidden;
    try {
        GroupTable& t = hashtableCatPartsKindPrefab.at(kind.seq);
        if (!kind.isMultiple) replaced.swap(t);

        std::vector<const CatParts*> added;
        const int g0 = layers.front()->catPartsGroup;
        auto& placed = t[g0];
        for (const auto& r : layers) {
            engine::GameObject* part = r ? PlaceCatParts(*r) : nullptr;
            if (!part) continue;
            placed.push_back(part);
            added.push_back(CatPartsOf(part));
        }
        CreateEmptyNotRemoveCatParts(added, g0 + 1);
        pick.AddCatParts(added);

        // Hiding: every placement of a kind the cat's items now hide comes off in this pick.
        hidden = pick.GetListRemoveCatPartsKind();
        std::vector<int> hiddenGroups;
        for (const auto& [hiddenKind, unused] : hidden) {
            auto tk = hashtableCatPartsKindPrefab.find(hiddenKind);
            if (tk == hashtableCatPartsKindPrefab.end()) continue;
            for (auto& [group, list] : tk->second) {
                if (list.empty()) continue;
                const CatParts* last = CatPartsOf(list.back());
                hiddenGroups.push_back(last ? last->catPartsGroup : group);
                hiddenParts.insert(hiddenParts.end(), list.begin(), list.end());
            }
            tk->second.clear();
        }
        pick.DeleteCatParts(CatInfo::MAIN_CAT_SLOT_SEQ, hiddenGroups);
        // While the store refuses writes, a pick waits for its commit, so the guard hears of
        // the outcome before it decides whether to tell the player again.
        if (StoreWriteGuard::Failing())
            pick.Commit();
        else
            pendingPick_ = pick.CommitInBackground();
    } catch (...) {
        // The store kept nothing of the pick: take its objects off and show the cat as it was.
        const auto kept = AllParts(before);
        auto made = AllParts(hashtableCatPartsKindPrefab);
        made.insert(hiddenParts.begin(), hiddenParts.end());
        for (auto* part : made) {
            if (kept.contains(part)) continue;
            RemoveHandlers(part);
            engine::GameObject::Destroy(part);
        }
        hashtableCatPartsKindPrefab = before;
        throw;
    }

    for (auto& [group, list] : replaced) {
        for (auto* part : list) {
            RemoveHandlers(part);
            engine::GameObject::Destroy(part);
        }
    }
    for (auto* part : hiddenParts) {
        RemoveHandlers(part);
        engine::GameObject::Destroy(part);
    }
    CatInfo::hashtableRemoveCatPartsKindSeq = std::move(hidden);
    if (mainCanvas && mainCanvas->kindScrollContent)
        mainCanvas->kindScrollContent->refreshContent();
}

void Cat::CreateEmptyNotRemoveCatParts(std::vector<const CatParts*>& listAddCatParts,
                                       int nextCatPartsGroup) {
    int next = nextCatPartsGroup;
    for (CatPartsKindType type : CatInfo::arrayNotDeleteCatPartsKindSeq) {
        const int kindSeq = static_cast<int>(type);
        auto table = hashtableCatPartsKindPrefab.find(kindSeq);
        if (table == hashtableCatPartsKindPrefab.end() || !table->second.empty()) continue;

        // Registered before placing, so a failure part-way still finds every placed object.
        auto& placed = table->second[next];
        for (const auto& s : CatInfo::listInitCatPartsSubItem) {
            if (!s || !s->catPartsItem || !s->catPartsItem->catPartsKind ||
                s->catPartsItem->catPartsKind->seq != kindSeq)
                continue;
            const auto& item = *s->catPartsItem;
            auto copyKind =
                std::make_shared<CatPartsKind>(item.catPartsKind->seq, item.catPartsKind->imgName);
            auto copyItem = std::make_shared<CatPartsItem>(
                item.seq, copyKind, item.itemNumber, item.isAd, item.isPay, item.isSecret,
                item.isNew, item.productSeq, item.secretSeq, item.isGetAd, item.catPartsItemTheme);
            const CatPartsSubItem copy(s->seq, s->folderName, s->layerOrder,
                                       CatInfo::MAIN_CAT_SLOT_SEQ, next, copyItem, s->initPositionX,
                                       s->initPositionY, s->overText, s->overTextColor,
                                       s->overTextStyle, s->overTextSize);
            if (engine::GameObject* part = PlaceCatParts(copy)) {
                placed.push_back(part);
                listAddCatParts.push_back(CatPartsOf(part));
            }
        }
        ++next;
    }
}

bool Cat::TrashSelectedCatPartsKind(int catPartsKindSeq) {
    SettlePick();
    auto table = hashtableCatPartsKindPrefab.find(catPartsKindSeq);
    if (table == hashtableCatPartsKindPrefab.end()) return true;
    std::vector<int> groups;
    for (const auto& [group, list] : table->second) {
        if (list.empty()) continue;
        const CatParts* last = CatPartsOf(list.back());
        groups.push_back(last ? last->catPartsGroup : group);
    }
    // The kind's groups go in one statement before any object does, so a failed delete leaves
    // the screen and the store in agreement. Nothing to delete is no write: it must not pass
    // for storage that takes writes again.
    if (dbManager && !groups.empty() && !StoreWriteGuard::Run("clearing the kind", [&] {
            dbManager->DeleteCatParts(CatInfo::MAIN_CAT_SLOT_SEQ, groups);
        }))
        return false;
    for (auto& [group, list] : table->second) {
        for (auto* part : list) {
            RemoveHandlers(part);
            engine::GameObject::Destroy(part);
        }
    }
    table->second.clear();
    RefreshRemovedKinds();
    return true;
}

}  // namespace game
