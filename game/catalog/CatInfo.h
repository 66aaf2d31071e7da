#pragma once
// Process-wide catalog constants and tables, filled during start-up.
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "game/catalog/CatPartsItem.h"
#include "game/catalog/CatPartsKind.h"
#include "game/catalog/CatPartsSubItem.h"
#include "game/catalog/Sprites.h"

namespace game {

struct TextColor {
    float r, g, b, a;
};

class CatInfo {
  public:
    CatInfo() = delete;

    static constexpr int INIT_CAT_SLOT_SEQ = -1;
    static constexpr int MAIN_CAT_SLOT_SEQ = -2;
    static constexpr int BG_WEAR_CAT_PARTS_SEQ = -1;
    static constexpr int INIT_CAT_SLOT_PAGE = 1;
    static constexpr int MIN_CAT_SLOT_PAGE = 1;
    static constexpr int MAX_CAT_SLOT_PAGE = 999;
    static constexpr int SECRET_SEASON = 1;
    static constexpr std::string_view OVER_TEXT_DEFAULT = "Enter text";
    static constexpr int OVER_TEXT_DEFAULT_COLOR = 0;
    static constexpr int OVER_TEXT_DEFAULT_STYLE = 1;
    static constexpr int OVER_TEXT_DEFAULT_SIZE = 2;
    static constexpr bool IS_NOTICE_OPEN = false;
    static constexpr std::string_view NOTICE_VERSION = "notice_version_1";

    // The initial cat as stored under INIT_CAT_SLOT_SEQ; replaced by the database start-up.
    static inline std::vector<CatPartsSubItemPtr> listInitCatPartsSubItem;
    // Hidden kinds (key = value = kind seq); replaced, never edited, by the store.
    static inline std::map<int, int> hashtableRemoveCatPartsKindSeq;
    static inline const std::array<CatPartsKindType, 3> arrayNotDeleteCatPartsKindSeq = {
        CatPartsKindType::Cat, CatPartsKindType::Eye, CatPartsKindType::Mouth};
    // The item of every new overlay-text part; none until the catalog set-up stores it.
    static inline CatPartsItemPtr catPartsItemOverlayText;
    static const std::array<TextColor, 12> arrayTextColor;

    // Installed by the start-up before any kind or item is built.
    static inline SpriteAtlasPtr spriteAtlasKind;
    static inline SpriteAtlasPtr spriteAtlasItem;
    static inline SpriteAtlasPtr spriteAtlasItemTheme;
};

}  // namespace game
