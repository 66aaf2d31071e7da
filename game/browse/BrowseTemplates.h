#pragma once
// The cell templates of the two browsers, and the packaged pictures they show.
#include <string>

#include "engine/render/Sprite.h"

namespace game {

class BrowseTemplates {
  public:
    BrowseTemplates() = delete;
    static constexpr const char* KIND_CONTENT = "Prefabs/KindContent";
    static constexpr const char* ITEM_CONTENT = "Prefabs/ItemContent";
    static constexpr const char* ETC_ITEM_CONTENT = "Prefabs/EtcItemContent";

    // Registers the three templates once.
    static void Register();
};

}  // namespace game
