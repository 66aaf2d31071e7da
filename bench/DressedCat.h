#pragma once
// The fully dressed cat the screen benchmarks measure: the first item of every kind the browser
// lists, one group each, written into the main cat.
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"

namespace bench {

inline void DressFully(game::DBManager& db) {
    int group = 100;
    for (const auto& kind : db.GetListCatPartsKind()) {
        if (kind->isNotDelete || kind->catPartsKindType == game::CatPartsKindType::Text) continue;
        const auto items = db.GetListCatPartsItem(kind);
        if (items.empty()) continue;
        for (auto s : items.front()->listCatPartsSubItemType) {
            auto layer = db.GetCatPartsSubItem(
                static_cast<int>(s), game::CatInfo::MAIN_CAT_SLOT_SEQ,
                kind->catPartsKindType == game::CatPartsKindType::Bg ? -1 : group, items.front());
            if (!layer) continue;
            game::CatParts p;
            p.UpdateCatParts(*layer, 1, 1);
            db.AddCatParts(p);
        }
        ++group;
    }
}

}  // namespace bench
