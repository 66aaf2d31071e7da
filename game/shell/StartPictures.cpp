/*
 * Holds a fixed list of packaged picture names and passes each to the asset cache ahead of use.
 * Names and Prefetch share the one array, so an added or removed entry shows in both.
 */
#include "game/shell/StartPictures.h"

#include "engine/render/AssetCache.h"

namespace game {

namespace {
// In the order the screen loads them. The main cat's own pictures come from the store.
constexpr const char* kNames[] = {
    "UI/sub_tc_n",         "UI/bottom_panel",     "UI/list_row_n",       "UI/btn_panel_down_n",
    "UI/btn_save_n",       "UI/btn_load_n",       "UI/btn_clear_kind_n", "UI/btn_reset_n",
    "UI/btn_gallery_n",    "UI/btn_gif_n",        "UI/btn_share_n",      "UI/btn_settings_n",
    "UI/btn_secret_n",     "UI/btn_more_n",       "UI/slot_cell_s",      "UI/slot_cell_n",
    "UI/btn_share_p",      "UI/btn_gallery_p",    "UI/btn_gif_p",        "UI/slot_badge",
    "UI/slot_empty",       "UI/btn_delete_n",     "UI/btn_delete_p",     "UI/btn_page_left_n",
    "UI/btn_page_left_p",  "UI/btn_page_right_n", "UI/btn_page_right_p", "UI/btn_close_n",
    "UI/btn_close_p",      "UI/btn_save_p",       "UI/btn_load_p",       "UI/btn_delete_all_n",
    "UI/btn_delete_all_p", "UI/btn_panel_down_p", "UI/secret_n",         "UI/secret_p",
    "UI/secret_full_n",    "UI/secret_full_p",    "UI/progress_bg",      "UI/progress_fill",
    "UI/test_ad_banner",   "UI/item_cell_n",      "UI/item_cell_p",      "UI/badge_new",
    "UI/badge_ad",         "UI/sub_tc_p",
};
}  // namespace

// The span points into an array with static lifetime, so callers may keep it without copying.
std::span<const char* const> StartPictures::Names() {
    return kNames;
}

void StartPictures::Prefetch() {
    engine::AssetCache* cache = engine::AssetCache::Current();
    // Without a current cache the call does nothing and is not repeated later, so a cache has to
    // exist before Prefetch is called for it to have an effect.
    if (!cache) return;
    for (const char* name : kNames) cache->Prefetch(name);
}

}  // namespace game
