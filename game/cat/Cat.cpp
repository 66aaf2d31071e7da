/*
 * Builds the main cat from the store and keeps its parts wired to it. InitVariables makes the
 * layer containers; LoadCat then reads the worn rows, has PlaceCatParts create each part in the
 * container of its layer order, and files the part by kind and group. Two tables carry this state:
 * one finds containers by layer, the other finds parts by placement. Picture parts subscribe to
 * the cat's multicasts and must be unsubscribed before they are destroyed.
 */
#include "game/cat/Cat.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/CatPartsPrefab.h"
#include "game/cat/CatTemplates.h"
#include "game/cat/Drag.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/DBManagerComponent.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {
constexpr int kOverlayTextKind = static_cast<int>(CatPartsKindType::OverlayText);

std::string LayerName(int i) {
    return fmt::format("Layer:{:02}", i);
}
}  // namespace

Cat::Cat()
    : prefab(CatTemplates::PARTS),
      subPrefab(CatTemplates::SUB),
      canvasPrefab(CatTemplates::CANVAS_PARTS),
      goTestSubPrefab(CatTemplates::CANVAS_SUB) {}

void Cat::Start() {
    Init();
}

void Cat::Init() {
    if (initialized_) return;
    // Set before the work starts, so a repeated Init, such as the one from Start, returns at once.
    initialized_ = true;
    BasicBehaviour::Init();
    // Needs the database and the containers that InitVariables sets up, so it follows the base
    // Init.
    LoadCat();
}

// Indexing the map creates an empty table for each kind. LoadCat skips rows whose kind has none,
// so overlay text gets its table here even when the catalog does not list it.
void Cat::ResetGroupTables() {
    hashtableCatPartsKindPrefab.clear();
    if (dbManager)
        for (const auto& kind : dbManager->GetListCatPartsKind())
            if (kind) hashtableCatPartsKindPrefab[kind->seq];
    hashtableCatPartsKindPrefab[kOverlayTextKind];
}

void Cat::InitVariables() {
    CatTemplates::Register();
    dbManager = DBManagerComponent::Find(goDBManager);
    if (!dbManager) engine::log::Error("The cat has no database: it stays empty");
    // A store that fails here still leaves the cat its containers, so a later load can fill it.
    try {
        ResetGroupTables();
    } catch (const std::exception& e) {
        engine::log::Errorf("The cat could not read the kinds: {}", e.what());
        // The failed read may have come after the tables were cleared, so the overlay text's table
        // is put back.
        hashtableCatPartsKindPrefab[kOverlayTextKind];
    }

    // The bottom panel starts open, so the cat starts raised above where the layout put it.
    const auto p = transform().position();
    // With the layout's y at 1 and catMoveY at 2, the cat starts at 3 and its end position is 1,
    // the layout's own height.
    transform().SetPosition({p.x, p.y + UIInfo::catMoveY, 0});
    startPosition = transform().position();
    endPosition = {startPosition.x, startPosition.y - UIInfo::catMoveY, startPosition.z};

    auto& world = gameObject().world();
    // Layer 0 is the text layer, built from the canvas template and scaled from screen pixels to
    // world size; the others use the plain container template.
    for (int i = 0; i < LAYER_COUNT; ++i) {
        engine::GameObject* sub =
            world.Instantiate(i == 0 ? goTestSubPrefab : subPrefab, &gameObject());
        // An empty object stands in for a template that could not be made, so every layer order
        // from 0 to 46 has a container.
        if (!sub) sub = world.Create("", &gameObject());
        sub->SetName(LayerName(i));
        if (i == 0) {
            if (auto* rt = sub->rectTransform())
                rt->SetSizeDelta({static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height())});
            sub->transform().SetLocalScale(
                {UIInfo::worldSpaceCanvasScale, UIInfo::worldSpaceCanvasScale, 1});
            if (auto* canvas = sub->GetComponent<engine::Canvas>()) {
                canvas->SetSortingLayerName("Default");
                canvas->SetSortingOrder(3);
            }
        }
        auto* group = sub->GetComponent<engine::SortingGroup>();
        if (!group) group = sub->AddComponent<engine::SortingGroup>();
        // Sorting orders run from 0 down to -46, so a lower layer order is drawn in front of a
        // higher one.
        group->SetSortingOrder(-i);
        hashtableCatPartsSubPrefab[i] = sub;
    }
}

// The handlers are filed under the component's pointer, so this has to run while the component
// still exists. Overlay texts have no handlers and are passed over.
void Cat::RemoveHandlers(engine::GameObject* part) {
    auto* p = part ? part->GetComponent<CatPartsPrefab>() : nullptr;
    if (!p) return;
    startCatPartsAnim.Remove(p);
    endCatPartsAnim.Remove(p);
    setCatPartsPrefebAnim.Remove(p);
    moveCatPartsAnim.Remove(p);
}

void Cat::LoadCat() {
    // Waits for a pick still being committed, so that the rows read below already include it.
    SettlePick();
    for (auto& [index, sub] : hashtableCatPartsSubPrefab) {
        for (engine::GameObject* child : sub->children()) {
            RemoveHandlers(child);
            engine::GameObject::Destroy(child);
        }
    }
    // The old tables point at the parts just destroyed, so they are emptied even when there is no
    // database to refill them from.
    ResetGroupTables();
    if (!dbManager) return;

    for (const auto& r : dbManager->GetListMainWearCatParts(false)) {
        if (!r || !r->catPartsItem || !r->catPartsItem->catPartsKind) continue;
        const int kindSeq = r->catPartsItem->catPartsKind->seq;
        auto table = hashtableCatPartsKindPrefab.find(kindSeq);
        // A row that cannot be placed is logged and skipped, so one bad row does not keep the rest
        // off the cat.
        if (table == hashtableCatPartsKindPrefab.end()) {
            engine::log::Errorf("Worn layer {} of item {} skipped: kind {} has no place on the cat",
                                r->seq, r->catPartsItem->seq, kindSeq);
            continue;
        }
        // Checked before the group is looked up, because that lookup would leave an empty group
        // behind for a skipped row.
        if (!hashtableCatPartsSubPrefab.contains(r->layerOrder)) {
            engine::log::Errorf(
                "Worn layer {} of item {} skipped: layer order {} is outside 0 to {}", r->seq,
                r->catPartsItem->seq, r->layerOrder, LAYER_COUNT - 1);
            continue;
        }
        // The layers of one placement share a group number, so they gather in one list in the
        // order the rows come.
        auto& list = table->second[r->catPartsGroup];
        if (engine::GameObject* part = PlaceCatParts(*r)) list.push_back(part);
    }
    // A loaded cat (a slot, the reset) hides what its items hide; the kind icons follow.
    RefreshRemovedKinds();
}

engine::GameObject* Cat::PlaceCatParts(const CatPartsSubItem& r) {
    auto sub = hashtableCatPartsSubPrefab.find(r.layerOrder);
    if (sub == hashtableCatPartsSubPrefab.end()) {
        engine::log::Errorf("Layer {} of item {} not placed: layer order {} is outside 0 to {}",
                            r.seq, r.catPartsItem ? r.catPartsItem->seq : 0, r.layerOrder,
                            LAYER_COUNT - 1);
        return nullptr;
    }
    const bool overlay = r.catPartsSubItemType == CatPartsSubItemType::OverlayText;
    engine::GameObject* part =
        gameObject().world().Instantiate(overlay ? canvasPrefab : prefab, sub->second);
    if (!part) return nullptr;
    // Overlay texts get no animation handlers, so the nod and slide notifications do not reach
    // them; the drag callbacks below are for both sorts.
    if (auto* p = part->GetComponent<CatPartsPrefab>(); p && !overlay) {
        // Filed under the part, taken out before it goes; the weak reference only guards
        // against a part destroyed by code that forgot to.
        engine::Weak<CatPartsPrefab> w(p);
        startCatPartsAnim.Subscribe(p, [w] {
            if (auto* q = w.Get()) q->StartCatPartsAnim();
        });
        endCatPartsAnim.Subscribe(p, [w] {
            if (auto* q = w.Get()) q->EndCatPartsAnim();
        });
        setCatPartsPrefebAnim.Subscribe(
            p, [w](CatParts& c, engine::Vec3 point, engine::Vec3 axis, float angle) {
                if (auto* q = w.Get()) q->SetCatPartsPrefebAnim(c, point, axis, angle);
            });
        moveCatPartsAnim.Subscribe(p, [w](float moveY) {
            if (auto* q = w.Get()) q->MoveCatPartsAnim(moveY);
        });
        // One part's turn comes back to the cat here, which sends it through setCatPartsPrefebAnim
        // to every subscribed part, so the pictures turn together.
        p->progressCatPartsPrefebAnim = [this](CatParts& c, engine::Vec3 point, engine::Vec3 axis,
                                               float angle) {
            ProgressCatPartsPrefebAnim(c, point, axis, angle);
        };
    }
    if (auto* drag = part->GetComponent<Drag>()) {
        drag->onStartMove = [this](CatParts& c, float x, float y) { StartMoveCatParts(c, x, y); };
        drag->onMove = [this](CatParts& c, float x, float y, float mx, float my) {
            MoveCatParts(c, x, y, mx, my);
        };
        drag->onEndMove = [this](CatParts& c, float x, float y) { EndMoveCatParts(c, x, y); };
    }
    if (CatParts* c = CatPartsOf(part)) {
        // The record is filled from the row before the part is named, since the name is made from
        // the record.
        c->UpdateCatParts(r, resizeRatioX, resizeRatioY);
        NamePart(*part, *c);
    }
    return part;
}

void Cat::SetCatPartsAnim(bool isStart) {
    if (isStart)
        startCatPartsAnim();
    else
        endCatPartsAnim();
}

void Cat::ProgressCatPartsPrefebAnim(CatParts& catParts, engine::Vec3 point, engine::Vec3 axis,
                                     float angle) {
    setCatPartsPrefebAnim(catParts, point, axis, angle);
}

// The list is a copy, so a caller can walk it while placements are taken out of the tables.
// Looking up with find also leaves no empty entries for unknown kinds or groups.
std::vector<engine::GameObject*> Cat::GroupOf(int kindSeq, int group) const {
    auto t = hashtableCatPartsKindPrefab.find(kindSeq);
    if (t == hashtableCatPartsKindPrefab.end()) return {};
    auto g = t->second.find(group);
    return g == t->second.end() ? std::vector<engine::GameObject*>{} : g->second;
}

void Cat::SetWidgetsActive(bool active) {
    // The layout may leave some of these widgets unset; those are skipped.
    for (auto* o : {goKindScrollViewBg, goKindScrollView, goButtonUpDown})
        if (o) o->SetActive(active);
}

std::vector<const CatParts*> Cat::CollectCatParts() const {
    return PartRecordsUnder(gameObject());
}

}  // namespace game
