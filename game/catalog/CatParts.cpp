/*
 * Turns a catalog layer into the flat record that is placed on a cat. UpdateCatParts copies the
 * kind, item and layer values, then passes the copied seq, folder and item number to PicturePath
 * to load the picture, so the copying has to come first.
 */
#include "game/catalog/CatParts.h"

#include <fmt/format.h>

#include "engine/render/AssetCache.h"
#include "game/catalog/CatPartsSubItem.h"

namespace game {

std::string CatParts::PicturePath(int catPartsSubItemSeq, std::string_view folderName,
                                  std::string_view itemNumber) {
    return fmt::format("Dress/{:02}_{}/{:02}_{}_{}", catPartsSubItemSeq, folderName,
                       catPartsSubItemSeq, folderName, itemNumber);
}

void CatParts::UpdateCatParts(const CatPartsSubItem& s, float ratioX, float ratioY) {
    // Without an item, or without its kind, the fields filled from it keep the values they had
    // before the call.
    if (const auto& item = s.catPartsItem) {
        if (const auto& kind = item->catPartsKind) {
            catPartsKindSeq = kind->seq;
            catPartsKindType = kind->catPartsKindType;
            isNotDelete = kind->isNotDelete;
            isFixed = kind->isFixed;
            isMultiple = kind->isMultiple;
        }
        catPartsItemSeq = item->seq;
        itemNumber = item->itemNumber;
    }
    catPartsSubItemSeq = s.seq;
    catPartsSubItemType = s.catPartsSubItemType;
    folderName = s.folderName;
    layerOrder = s.layerOrder;
    catPartsGroup = s.catPartsGroup;
    catSlotSeq = s.catSlotSeq;
    positionX = s.initPositionX;
    positionY = s.initPositionY;
    // A layer without text becomes an empty string, so the record no longer tells no text from
    // empty text.
    overText = s.overText.value_or(std::string());
    overTextColor = s.overTextColor;
    overTextStyle = s.overTextStyle;
    overTextSize = s.overTextSize;
    resizeRatioX = ratioX;
    resizeRatioY = ratioY;
    // Overlay texts have no picture to look for. No cache means no renderer (a store-only run):
    // the part keeps no picture, as when one is missing.
    auto* cache = engine::AssetCache::Current();
    if (cache && catPartsSubItemType != CatPartsSubItemType::OverlayText)
        sp = cache->LoadSprite(PicturePath(catPartsSubItemSeq, folderName, itemNumber));
    else
        sp = {};
}

}  // namespace game
