#pragma once
// The record of one placed layer on a cat: what the worn-parts store reads and writes.
#include <array>
#include <string>

#include "game/catalog/CatPartsItem.h"
#include "game/catalog/CatPartsKind.h"
#include "game/catalog/Sprites.h"

namespace game {

class CatParts {
  public:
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
    SpritePtr sp;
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
