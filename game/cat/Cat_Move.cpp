// Dragging a placement around the cat and throwing it into the trash can.
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/Drag.h"
#include "game/cat/Trash.h"
#include "game/catalog/DBManager.h"
#include "game/shell/StoreWriteGuard.h"

namespace game {

namespace {

// Whether the touch that is ending moved the part: a tap stores and trashes nothing.
bool Moved(const std::vector<engine::GameObject*>& group, const CatParts& catParts) {
    for (auto* o : group)
        if (CatPartsOf(o) == &catParts) {
            const auto* drag = o->GetComponent<Drag>();
            return drag && drag->isMoving;
        }
    return false;
}

}  // namespace

Trash* Cat::TrashCan() {
    if (!trash && goTrash) trash = goTrash->GetComponent<Trash>();
    return trash;
}

void Cat::StartMoveCatParts(CatParts& catParts, float touchX, float touchY) {
    SettlePick();
    if (catParts.isNotDelete) return;
    for (auto* o : GroupOf(catParts.catPartsKindSeq, catParts.catPartsGroup))
        if (CatPartsOf(o) == &catParts) movingPart_ = o;
    moving_ = true;
    SetWidgetsActive(false);
    if (Trash* t = TrashCan()) {
        t->ShowTrash();
        t->CheckTrash(touchX, touchY);
    }
}

void Cat::MoveCatParts(CatParts& catParts, float touchX, float touchY, float moveX, float moveY) {
    for (auto* o : GroupOf(catParts.catPartsKindSeq, catParts.catPartsGroup))
        if (auto* drag = o->GetComponent<Drag>()) drag->OnSetMouseDrag(moveX, moveY);
    if (Trash* t = TrashCan()) t->CheckTrash(touchX, touchY);
}

void Cat::EndMoveCatParts(CatParts& catParts, float touchX, float touchY) {
    // The can goes and the panel's widgets come back however the end goes, also when the
    // store fails.
    struct Restore {
        Cat& cat;
        ~Restore() { cat.EndMoveWidgets(); }
    } restore{*this};
    SettlePick();

    const auto group = GroupOf(catParts.catPartsKindSeq, catParts.catPartsGroup);
    Trash* t = TrashCan();
    const bool overTrash = t && t->CheckTrash(touchX, touchY);
    if (!Moved(group, catParts)) return;
    if (overTrash && !catParts.isNotDelete) {
        TrashCat(catParts);
        return;
    }
    if (!dbManager) return;
    std::vector<const CatParts*> records;
    for (auto* o : group)
        if (const CatParts* c = CatPartsOf(o)) records.push_back(c);
    // Storage that refuses the positions puts the cat back as stored: the screen and the store
    // agree, and the next drag tries again.
    StoreWriteGuard::Run(
        "the moved part", [&] { dbManager->UpdateCatParts(records); }, [this] { LoadCat(); });
}

void Cat::EndMoveWidgets() {
    moving_ = false;
    movingPart_ = nullptr;
    if (Trash* t = TrashCan()) t->HideTrash();
    SetWidgetsActive(true);
}

void Cat::CheckMovingPartGone() {
    if (moving_ && !movingPart_.Get()) EndMoveWidgets();
}

void Cat::TrashCat(CatParts& catParts) {
    SettlePick();
    auto table = hashtableCatPartsKindPrefab.find(catParts.catPartsKindSeq);
    if (table == hashtableCatPartsKindPrefab.end()) return;
    auto entry = table->second.find(catParts.catPartsGroup);
    if (entry == table->second.end()) return;
    // The rows go first, in one statement: a store that fails leaves the placement on screen
    // as it is still stored (the cat reloaded, so it is back where it was before the drag).
    if (dbManager &&
        !StoreWriteGuard::Run(
            "trashing a part", [&] { dbManager->DeleteCatParts(catParts); }, [this] { LoadCat(); }))
        return;
    const std::vector<engine::GameObject*> list = std::move(entry->second);
    table->second.erase(entry);
    for (auto* o : list) {
        RemoveHandlers(o);
        engine::GameObject::Destroy(o);
    }
    RefreshRemovedKinds();
}

}  // namespace game
