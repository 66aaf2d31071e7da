/*
 * Describes one selectable item: its flags, its pictures and the layer types it is drawn with. The
 * constructor looks up the icon and the theme sprite in the atlases held by CatInfo, so those have
 * to be installed before an item is built. InitItemType then derives the layer list from the kind
 * through the table in SubItemTypesOfKind.
 */
#include "game/catalog/CatPartsItem.h"

#include <fmt/format.h>

#include <map>

#include "game/catalog/CatInfo.h"

namespace game {

// The returned reference points at static data, so it stays valid for the rest of the run, for an
// unknown kind as well. Kind 10 gives Outer1, Outer2 and Outer3; kind 1 has no row and gives the
// empty list.
const std::vector<CatPartsSubItemType>& SubItemTypesOfKind(int kindSeq) {
    using S = CatPartsSubItemType;
    static const std::map<int, std::vector<S>> table = {
        {2, {S::MainHead, S::MainLower}},
        {3, {S::Eye}},
        {4, {S::Mouth}},
        {5, {S::Eyebrow}},
        {6, {S::Cheek}},
        {7, {S::Face1, S::Face2}},
        {8, {S::Top1, S::Top2}},
        {9, {S::Bottom}},
        {10, {S::Outer1, S::Outer2, S::Outer3}},
        {11, {S::Hat1, S::Hat2}},
        {12, {S::Shoes}},
        {13, {S::Gloves}},
        {14, {S::Bodyac1, S::Bodyac2}},
        {15, {S::Glasses}},
        {16, {S::Earleft1, S::Earleft2}},
        {17, {S::Earright1, S::Earright2}},
        {18, {S::Necklace1, S::Necklace2}},
        {19, {S::Tailac1, S::Tailac2}},
        {20, {S::Front}},
        {21, {S::Rear}},
        {22, {S::Text}},
        {23, {S::Balloon}},
        {24, {S::Bg}},
        {25, {S::OverlayText}},
        {26, {S::FrontHair}},
        {27, {S::BackHair}},
        {28, {S::Vest}},
        {29, {S::Socks}},
        {30, {S::Bag}},
        {31, {S::UnderwearTop}},
        {32, {S::Onepiece1, S::Onepiece2}},
        {33, {S::Pet}},
    };
    static const std::vector<S> none;
    auto it = table.find(kindSeq);
    return it == table.end() ? none : it->second;
}

std::string ItemIconName(int kindSeq, const std::string& itemNumber) {
    return fmt::format("item_{:02}_{}", kindSeq, itemNumber);
}

CatPartsItem::CatPartsItem(int seq_, CatPartsKindPtr catPartsKind_, std::string itemNumber_,
                           bool isAd_, bool isPay_, bool isSecret_, bool isNew_, int productSeq_,
                           int secretSeq_, bool isGetAd_, CatPartsItemTheme catPartsItemTheme_)
    : catPartsKind(std::move(catPartsKind_)),
      seq(seq_),
      itemNumber(std::move(itemNumber_)),
      isAd(isAd_),
      isPay(isPay_),
      isSecret(isSecret_),
      isNew(isNew_),
      secretSeq(secretSeq_),
      productSeq(productSeq_),
      isGetAd(isGetAd_),
      catPartsItemTheme(catPartsItemTheme_) {
    // An item without a kind counts as kind 0, so number 0001 would look up item_00_0001.
    const int kindSeq = catPartsKind ? catPartsKind->seq : 0;
    // Overlay text items get no icon lookup, so spItemIcon stays as default-built.
    if (kindSeq != static_cast<int>(CatPartsKindType::OverlayText)) {
        spItemIcon = FindSprite(CatInfo::spriteAtlasItem, ItemIconName(kindSeq, itemNumber));
    }
    if (catPartsItemTheme == CatPartsItemTheme::HALLOWEEN) {
        spItemTheme = FindSprite(CatInfo::spriteAtlasItemTheme, "item_halloween");
    }
    InitItemType();
}

void CatPartsItem::InitItemType() {
    // Cleared before the kind is checked, so a repeated call does not append and an item without a
    // kind ends with an empty list.
    listCatPartsSubItemType.clear();
    if (!catPartsKind) return;
    const auto& types = SubItemTypesOfKind(static_cast<int>(catPartsKind->catPartsKindType));
    listCatPartsSubItemType.assign(types.begin(), types.end());
}

}  // namespace game
