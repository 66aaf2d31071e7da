#pragma once
// One kind of the catalog (eyes, hats, backgrounds, ...) and the fixed rules of its type.
#include <memory>
#include <string>

#include "game/catalog/Sprites.h"

namespace game {

// The number is the kind's seq and its CAT_PARTS_KIND_SEQ.
enum class CatPartsKindType : int {
    Special = 1,
    Cat = 2,
    Eye = 3,
    Mouth = 4,
    Eyebrow = 5,
    Cheek = 6,
    Face = 7,
    Top = 8,
    Bottom = 9,
    Outer = 10,
    Hat = 11,
    Shoes = 12,
    Gloves = 13,
    Bodyac = 14,
    Glasses = 15,
    EarLeft = 16,
    EarRight = 17,
    Necklace = 18,
    Tailac = 19,
    Front = 20,
    Rear = 21,
    Text = 22,
    Balloon = 23,
    Bg = 24,
    OverlayText = 25,
    FrontHair = 26,
    BackHair = 27,
    Vest = 28,
    Socks = 29,
    Bag = 30,
    UnderwearTop = 31,
    Onepiece = 32,
    Pet = 33,
};

class CatPartsKind {
  public:
    using CatPartsKindType = game::CatPartsKindType;

    CatPartsKind(int seq, std::string imgName);

    // Each rule step works on its own; the constructor runs all four.
    void InitSprite();
    void InitNotDelete();
    void InitFixed();
    void InitMultiple();

    int seq = 0;
    CatPartsKindType catPartsKindType = CatPartsKindType::Special;
    std::string imgName;
    engine::Sprite spKindIconN;
    engine::Sprite spKindIconP;
    engine::Sprite spKindIconOFF;
    bool isNotDelete = false;
    bool isFixed = false;
    bool isMultiple = false;
};

using CatPartsKindPtr = std::shared_ptr<CatPartsKind>;

}  // namespace game
