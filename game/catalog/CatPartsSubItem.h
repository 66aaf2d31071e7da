#pragma once
// One picture layer of an item, as placed or about to be placed on a cat.
#include <memory>
#include <optional>
#include <string>

#include "game/catalog/CatPartsItem.h"

namespace game {

class CatPartsSubItem {
  public:
    // A layer about to be placed: computes its position and takes the current text settings.
    CatPartsSubItem(int seq, std::string folderName, int layerOrder, int catSlotSeq,
                    int catPartsGroup, CatPartsItemPtr catPartsItem, bool useNewPosition,
                    int newPositionX, int newPositionY);
    // A stored layer: takes the given values, no rule runs.
    CatPartsSubItem(int seq, std::string folderName, int layerOrder, int catSlotSeq,
                    int catPartsGroup, CatPartsItemPtr catPartsItem, float loadPositionX,
                    float loadPositionY, std::optional<std::string> overText, int overTextColor,
                    int overTextStyle, int overTextSize);

    void InitPosition();
    void InitOverText();

    int seq = 0;
    CatPartsSubItemType catPartsSubItemType = CatPartsSubItemType::Text;
    int catSlotSeq = 0;
    int catPartsGroup = 0;
    std::string folderName;
    int layerOrder = 0;
    CatPartsItemPtr catPartsItem;
    float initPositionX = 0;
    float initPositionY = 0;
    int newPositionX = 0;
    int newPositionY = 0;
    bool useNewPosition = false;
    std::optional<std::string> overText;  // none for picture layers
    int overTextColor = 0;
    int overTextStyle = 0;
    int overTextSize = 0;
};

using CatPartsSubItemPtr = std::shared_ptr<CatPartsSubItem>;

struct DesignPoint {
    int x;
    int y;
};
// Default position of a layer type in design pixels (x from the centre, y from the top);
// (-540, 0) outside 1..47.
DesignPoint DefaultLayerPosition(int subItemType);

}  // namespace game
