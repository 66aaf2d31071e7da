#pragma once
// One selectable item of a kind, and the picture layers (sub item types) items are made of.
#include <memory>
#include <string>
#include <vector>

#include "game/catalog/CatPartsKind.h"
#include "game/catalog/Sprites.h"

namespace game {

// The number is the sub item's seq and its CAT_PARTS_SUB_ITEM_SEQ.
enum class CatPartsSubItemType : int {
    Text = 1,
    Balloon = 2,
    Front = 3,
    Hat1 = 4,
    Earleft1 = 5,
    Earright1 = 6,
    Necklace1 = 7,
    Glasses = 8,
    Face1 = 9,
    Mouth = 10,
    Cheek = 11,
    Eyebrow = 12,
    Eye = 13,
    MainHead = 14,
    Bodyac1 = 15,
    Shoes = 16,
    MainFoot = 17,
    Gloves = 18,
    Outer1 = 19,
    Necklace2 = 20,
    Top1 = 21,
    MainUpper = 22,
    Outer2 = 23,
    Top2 = 24,
    Bottom = 25,
    MainLower = 26,
    Earleft2 = 27,
    Earright2 = 28,
    Face2 = 29,
    Outer3 = 30,
    Hat2 = 31,
    Bodyac2 = 32,
    Tailac1 = 33,
    MainTail = 34,
    Tailac2 = 35,
    Rear = 36,
    Bg = 37,
    OverlayText = 38,
    FrontHair = 39,
    BackHair = 40,
    Vest = 41,
    Socks = 42,
    Bag = 43,
    UnderwearTop = 44,
    Onepiece1 = 45,
    Onepiece2 = 46,
    Pet = 47,
};

enum class CatPartsItemTheme : int { NONE = 0, HALLOWEEN = 1 };

// The sub item types of a kind's items, in order; empty for Special and unknown kinds.
const std::vector<CatPartsSubItemType>& SubItemTypesOfKind(int kindSeq);

class CatPartsItem {
  public:
    using CatPartsSubItemType = game::CatPartsSubItemType;
    using CatPartsItemTheme = game::CatPartsItemTheme;

    CatPartsItem(int seq, CatPartsKindPtr catPartsKind, std::string itemNumber, bool isAd,
                 bool isPay, bool isSecret, bool isNew, int productSeq, int secretSeq, bool isGetAd,
                 CatPartsItemTheme catPartsItemTheme);

    void InitItemType();

    std::vector<CatPartsSubItemType> listCatPartsSubItemType;
    std::vector<int> listRemoveCatPartsKindSeq;
    CatPartsKindPtr catPartsKind;
    int seq = 0;
    std::string itemNumber;
    engine::Sprite spItemIcon;
    bool isAd = false;
    bool isPay = false;
    bool isSecret = false;
    bool isNew = false;
    int secretSeq = 0;
    int productSeq = 0;
    bool isGetAd = false;
    CatPartsItemTheme catPartsItemTheme = CatPartsItemTheme::NONE;
    engine::Sprite spItemTheme;
};

using CatPartsItemPtr = std::shared_ptr<CatPartsItem>;

// "item_" + two-digit kind seq + "_" + item number: item_03_0001.
std::string ItemIconName(int kindSeq, const std::string& itemNumber);

}  // namespace game
