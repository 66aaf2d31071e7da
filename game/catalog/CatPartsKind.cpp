/*
 * Derives the fixed rules of a catalog kind from its seq, which doubles as the enum value. The
 * constructor sets seq, type and image name first, because the steps after it read them, along
 * with CatInfo's kind atlas. A seq outside the enum is accepted and falls to the default rules:
 * deletable, fixed and not multiple.
 */
#include "game/catalog/CatPartsKind.h"

#include "game/catalog/CatInfo.h"

namespace game {

CatPartsKind::CatPartsKind(int seq_, std::string imgName_)
    : seq(seq_),
      catPartsKindType(static_cast<CatPartsKindType>(seq_)),
      imgName(std::move(imgName_)) {
    if (seq != static_cast<int>(CatPartsKindType::OverlayText)) InitSprite();
    InitNotDelete();
    InitFixed();
    InitMultiple();
}

void CatPartsKind::InitSprite() {
    const auto& atlas = CatInfo::spriteAtlasKind;
    // An image name of hat looks up hat_n, hat_p and hat_off.
    spKindIconN = FindSprite(atlas, imgName + "_n");
    spKindIconP = FindSprite(atlas, imgName + "_p");
    spKindIconOFF = FindSprite(atlas, imgName + "_off");
}

void CatPartsKind::InitNotDelete() {
    using T = CatPartsKindType;
    isNotDelete =
        catPartsKindType == T::Special || catPartsKindType == T::Cat || catPartsKindType == T::Bg;
}

void CatPartsKind::InitFixed() {
    using T = CatPartsKindType;
    switch (catPartsKindType) {
        case T::Hat:
        case T::Front:
        case T::Rear:
        case T::Text:
        case T::Balloon:
        case T::OverlayText:
        case T::Pet:
            isFixed = false;
            break;
        default:
            isFixed = true;
    }
}

void CatPartsKind::InitMultiple() {
    using T = CatPartsKindType;
    switch (catPartsKindType) {
        // Face is multiple although InitFixed makes it fixed, while Hat is the reverse, so neither
        // flag can be derived from the other.
        case T::Face:
        case T::Front:
        case T::Rear:
        case T::Text:
        case T::Balloon:
        case T::OverlayText:
        case T::Pet:
            isMultiple = true;
            break;
        default:
            isMultiple = false;
    }
}

}  // namespace game
