#pragma once
// Statement pieces shared by the catalog and worn-parts reads.
#include <string_view>

namespace game {

// TB_USER_AD_ITEM may hold a reward twice; joined distinct so no row is read twice.
inline constexpr std::string_view kRewardedItems =
    "(SELECT DISTINCT CAT_PARTS_ITEM_SEQ FROM TB_USER_AD_ITEM)";

}  // namespace game
