#pragma once
// Joins the Text kind's text-setting cell to the text-setting popup.

namespace game {

class TextSettingHook {
  public:
    TextSettingHook() = delete;
    // The cell's action shows the popup under the screen root; a colour choice comes back to
    // the cell's item list, which redraws the add-text cell.
    static void Install();
};

}  // namespace game
