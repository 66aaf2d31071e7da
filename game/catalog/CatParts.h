#pragma once
// The record of one placed layer on a cat: what the worn-parts store reads and writes.
#include <array>
#include <string>
#include <string_view>

#include "game/catalog/CatPartsItem.h"
#include "game/catalog/CatPartsKind.h"
#include "game/catalog/Sprites.h"

namespace game {

class CatPartsSubItem;

class CatParts {
  public:
    // Fills the record from a layer and loads its picture from the packaged assets (an empty
    // sprite when the picture is missing).
    void UpdateCatParts(const CatPartsSubItem& catPartsSubItem, float resizeRatioX,
                        float resizeRatioY);
    // "Dress/07_F/07_F_0001" for sub item 7, folder F, item 0001.
    static std::string PicturePath(int catPartsSubItemSeq, std::string_view folderName,
                                   std::string_view itemNumber);

    CatPartsKindType catPartsKindType = CatPartsKindType::Text;
    CatPartsSubItemType catPartsSubItemType = CatPartsSubItemType::Text;
    int catPartsGroup = 0;
    int catSlotSeq = 0;
    int catPartsKindSeq = 0;
    int catPartsItemSeq = 0;
    int catPartsSubItemSeq = 0;
    float positionX = 0;
    float positionY = 0;
    std::string folderName;
    int layerOrder = 0;
    std::string itemNumber;
    engine::Sprite sp;
    bool isNotDelete = false;
    bool isFixed = false;
    bool isMultiple = false;
    float resizeRatioX = 1;
    float resizeRatioY = 1;
    float parentMoveX = 0;
    float parentMoveY = 0;
    std::array<float, 3> startPosition{};
    std::string overText;
    int overTextColor = 0;
    int overTextStyle = 0;
    int overTextSize = 0;
};

}  // namespace game
