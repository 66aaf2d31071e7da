/*
 * Plugs a lambda into EtcItemContent's static callback slot, so a call through that slot opens the
 * text-setting popup and hands the colour callback on.
 */
#include "game/dressup/TextSettingHook.h"

#include <utility>

#include "game/browse/EtcItemContent.h"
#include "game/popup/TextSettingViewController.h"

namespace game {

void TextSettingHook::Install() {
    EtcItemContent::showTextSettingView = [](engine::GameObject* parent,
                                             std::function<void()> onSelectedColor) {
        TextSettingViewController::Show(parent, std::move(onSelectedColor));
    };
}

}  // namespace game
