// The kinds the worn items hide, recomputed wherever parts come off.
#include "game/cat/Cat.h"
#include "game/catalog/DBManager.h"

namespace game {

void Cat::RefreshRemovedKinds() {
    if (dbManager) dbManager->UpdateListRemoveCatPartsKind();
}

}  // namespace game
