/*
 * Works out where a picture layer sits on the cat and which text settings it carries. A layer
 * about to be placed goes through InitPosition and InitOverText, while a stored one takes its
 * saved values and skips both. Positions start as design pixels with y counted downwards, and
 * become units of 100 pixels with y pointing up.
 */
#include "game/catalog/CatPartsSubItem.h"

#include <array>

#include "game/catalog/TextSettingPrefs.h"

namespace game {

DesignPoint DefaultLayerPosition(int t) {
    static constexpr std::array<DesignPoint, 47> table = {{
        {0, 477},    {-264, 344}, {-307, 1229}, {90, 481},  {255, 885},   {-246, 885}, {13, 863},
        {17, 1000},  {0, 975},    {-13, 775},   {9, 732},   {-14, 649},   {5, 708},    {25, 661},
        {17, 1000},  {23, 1306},  {0, 1341},    {0, 1392},  {11, 912},    {13, 863},   {26, 905},
        {9, 1047},   {11, 912},   {26, 905},    {11, 1014}, {9, 1056},    {255, 885},  {-246, 885},
        {0, 975},    {11, 912},   {90, 481},    {17, 1000}, {279, 1185},  {231, 1212}, {279, 1185},
        {301, 1028}, {0, 960},    {0, 477},     {38, 696},  {36, 695},    {9, 940},    {23, 1296},
        {43, 920},   {14, 855},   {10, 979},    {10, 979},  {-307, 1229},
    }};
    // Checked before indexing because the constructors cast any seq to the type: 0 or 48 gives the
    // fallback, while 47 reads the last entry at index 46.
    if (t < 1 || t > 47) return {-540, 0};
    return table[static_cast<std::size_t>(t - 1)];
}

CatPartsSubItem::CatPartsSubItem(int seq_, std::string folderName_, int layerOrder_,
                                 int catSlotSeq_, int catPartsGroup_, CatPartsItemPtr catPartsItem_,
                                 bool useNewPosition_, int newPositionX_, int newPositionY_)
    : seq(seq_),
      catPartsSubItemType(static_cast<CatPartsSubItemType>(seq_)),
      catSlotSeq(catSlotSeq_),
      catPartsGroup(catPartsGroup_),
      folderName(std::move(folderName_)),
      layerOrder(layerOrder_),
      catPartsItem(std::move(catPartsItem_)),
      newPositionX(newPositionX_),
      newPositionY(newPositionY_),
      useNewPosition(useNewPosition_) {
    // overText stays none here: InitOverText takes the settings for how text would look, not the
    // text itself.
    InitPosition();
    InitOverText();
}

// newPositionX, newPositionY and useNewPosition keep their defaults, so calling InitPosition on a
// stored layer would replace its loaded position with the default one.
CatPartsSubItem::CatPartsSubItem(int seq_, std::string folderName_, int layerOrder_,
                                 int catSlotSeq_, int catPartsGroup_, CatPartsItemPtr catPartsItem_,
                                 float loadPositionX, float loadPositionY,
                                 std::optional<std::string> overText_, int overTextColor_,
                                 int overTextStyle_, int overTextSize_)
    : seq(seq_),
      catPartsSubItemType(static_cast<CatPartsSubItemType>(seq_)),
      catSlotSeq(catSlotSeq_),
      catPartsGroup(catPartsGroup_),
      folderName(std::move(folderName_)),
      layerOrder(layerOrder_),
      catPartsItem(std::move(catPartsItem_)),
      initPositionX(loadPositionX),
      initPositionY(loadPositionY),
      overText(std::move(overText_)),
      overTextColor(overTextColor_),
      overTextStyle(overTextStyle_),
      overTextSize(overTextSize_) {}

void CatPartsSubItem::InitPosition() {
    const DesignPoint d = DefaultLayerPosition(static_cast<int>(catPartsSubItemType));
    if (useNewPosition) {
        // A new x counts from the left, so 540, the centre, is taken off first: (640, 300) becomes
        // (1.0, -3.0).
        initPositionX = static_cast<float>(newPositionX - 540) / 100.0f;
        initPositionY = static_cast<float>(newPositionY) / -100.0f;
    } else {
        // The table's x is already relative to the centre: Hat1 at (90, 481) becomes (0.9, -4.81).
        initPositionX = static_cast<float>(d.x) / 100.0f;
        initPositionY = static_cast<float>(d.y) / -100.0f;
    }
}

void CatPartsSubItem::InitOverText() {
    overTextColor = TextSettingPrefs::ColorIndex();
    overTextStyle = TextSettingPrefs::Bold() ? 1 : 0;
    overTextSize = TextSettingPrefs::FontSize();
}

}  // namespace game
