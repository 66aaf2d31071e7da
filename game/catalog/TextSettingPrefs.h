#pragma once
// The three text settings of new overlay texts, kept in the preferences store: colour index,
// bold and size code. Each change is written at once; texts already on the cat keep theirs.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/Preferences.h"

namespace game {

class TextSettingPrefs {
  public:
    TextSettingPrefs() = delete;

    static constexpr const char* COLOR_INDEX_KEY = "TextSettingColorIndex";
    static constexpr const char* BOLD_KEY = "TextSettingBold";
    static constexpr const char* FONT_SIZE_KEY = "TextSettingFontSize";
    static constexpr int COLOR_COUNT = 12;

    // 0 to 11; a stored value outside the table (an edited or damaged file) reads as 0, so no
    // text and no picture name ever points past the table.
    static int ColorIndex() {
        const int i = engine::Preferences::Instance().GetInt(COLOR_INDEX_KEY, 0);
        return i >= 0 && i < COLOR_COUNT ? i : 0;
    }
    static bool Bold() { return engine::Preferences::Instance().GetInt(BOLD_KEY, 1) == 1; }
    // The size code as stored: 0 small, 1 medium, 2 large (anything else draws small).
    static int FontSize() { return engine::Preferences::Instance().GetInt(FONT_SIZE_KEY, 2); }

    static void SetColorIndex(int index) {
        engine::Preferences::Instance().SetInt(COLOR_INDEX_KEY,
                                               std::clamp(index, 0, COLOR_COUNT - 1));
    }
    static void SetBold(bool bold) {
        engine::Preferences::Instance().SetInt(BOLD_KEY, bold ? 1 : 0);
    }
    static void SetFontSize(int code) {
        engine::Preferences::Instance().SetInt(FONT_SIZE_KEY, code);
    }

    // The add-text cell in the current colour: "UI/item_txt02_001_n" for colour 0.
    static std::string AddTextPicture(bool pressed) {
        return fmt::format("UI/item_txt02_{:03}_{}", ColorIndex() + 1, pressed ? 'p' : 'n');
    }
    static std::string TextSettingPicture(bool pressed) {
        return pressed ? "UI/item_txt01_p" : "UI/item_txt01_n";
    }
    // A colour button of the text-setting popup: "UI/txt_color_001_n" for colour 0.
    static std::string ColorButtonPicture(int index, bool pressed) {
        return fmt::format("UI/txt_color_{:03}_{}", index + 1, pressed ? 'p' : 'n');
    }
};

}  // namespace game
