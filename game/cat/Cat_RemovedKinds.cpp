// The kinds the worn items hide, recomputed wherever parts come off, and the kind icons that
// show them.
#include "game/browse/KindScrollContent.h"
#include "game/cat/Cat.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/MainCanvas.h"

namespace game {

void Cat::RefreshRemovedKinds() {
    if (dbManager) dbManager->UpdateListRemoveCatPartsKind();
    if (mainCanvas && mainCanvas->kindScrollContent)
        mainCanvas->kindScrollContent->refreshContent();
}

}  // namespace game
