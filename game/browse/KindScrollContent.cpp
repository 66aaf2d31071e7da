/*
 * Builds the kind strip from the catalog and is the hub for kind picks. A tap or SetKind reaches a
 * cell, the cell calls back into SelectKind, and that updates the canvas, the cells and the item
 * grid in turn. Two events carry refreshes and selections out to the cells.
 */
#include "game/browse/KindScrollContent.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/browse/ItemScrollContent.h"
#include "game/browse/KindContent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"

namespace game {

void KindScrollContent::Init() {
    // CreateContent adds cells and subscriptions without clearing earlier ones, so a second run
    // would double the strip.
    if (initialized_) return;
    initialized_ = true;
    BasicBehaviour::Init();
    CreateContent();
}

void KindScrollContent::CreateContent() {
    if (!dbManager) {
        engine::log::Error("The kind list has no database: it stays empty");
        return;
    }
    BrowseTemplates::Register();
    auto& world = gameObject().world();
    for (const auto& kind : dbManager->GetListCatPartsKind()) {
        if (!kind) continue;
        engine::GameObject* cell = world.Instantiate(goKindContent, &gameObject());
        auto* content = cell ? cell->GetComponent<KindContent>() : nullptr;
        if (!content) continue;
        cell->SetName(fmt::format("Kind:{}", kind->seq));
        content->mainCanvas = mainCanvas;
        content->catPartsKind = kind;
        content->dbManager = dbManager;
        content->selectKind = [this](const CatPartsKindPtr& k, int scrollMove) {
            SelectKind(k, scrollMove);
        };
        // The handlers hold the cell weakly, so an event raised after it has gone does nothing.
        engine::Weak<KindContent> w(content);
        refreshContent.Subscribe(content, [w] {
            if (auto* c = w.Get()) c->RefreshContent();
        });
        selectContent.Subscribe(content, [w](CatPartsKindType type) {
            if (auto* c = w.Get()) c->SelectContent(type);
        });
    }
}

void KindScrollContent::SelectKind(const CatPartsKindPtr& catPartsKind, int scrollMove) {
    if (!catPartsKind) return;
    // Refused before any state changes, so the previous kind and its items stay on show.
    if (CatInfo::hashtableRemoveCatPartsKindSeq.contains(catPartsKind->seq)) {
        AlertViewController::Show(mainCanvas ? &mainCanvas->gameObject() : nullptr,
                                  engine::Localization::Instance().Get("Texts.KindNotAvailable"));
        return;
    }
    // This must come before the refresh, because each cell compares itself with
    // selectedCatPartsKind; the other way round the old cell would stay pressed.
    if (mainCanvas) mainCanvas->selectedCatPartsKind = catPartsKind;
    refreshContent();
    if (itemScrollContent) {
        itemScrollContent->catPartsKind = catPartsKind;
        itemScrollContent->CreateContent(scrollMove);
    }
}

void KindScrollContent::SetKind(CatPartsKindType catPartsKindType) {
    // Goes through the cells, so it has no effect until the strip is built or when no cell has
    // this type. A hidden kind is refused just as for a tap.
    selectContent(catPartsKindType);
}

}  // namespace game
