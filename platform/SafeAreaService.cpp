/*
 * Reads simulated insets from text and subtracts them from the screen size to give the safe
 * rectangle.
 */
#include "platform/SafeAreaService.h"

#include <algorithm>
#include <charconv>

namespace platform {

std::optional<SafeInsets> ParseSafeInsets(std::string_view text) {
    int values[4] = {};
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        size_t end = text.find(',', pos);
        // The first three fields must end at a comma and the fourth must not: "1,2,3" fails here,
        // "1,2,3,4,5" in the next check.
        if (i < 3 && end == std::string_view::npos) return std::nullopt;
        if (i == 3) {
            if (end != std::string_view::npos) return std::nullopt;
            end = text.size();
        }
        std::string_view field = text.substr(pos, end - pos);
        if (field.empty()) return std::nullopt;
        auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), values[i]);
        // Parsing stops at the first character that is no digit, so "12px" leaves ptr short of the
        // end; a number too large for int sets ec.
        if (ec != std::errc() || ptr != field.data() + field.size() || values[i] < 0) {
            return std::nullopt;
        }
        pos = end + 1;
    }
    return SafeInsets{values[0], values[1], values[2], values[3]};
}

DesktopSafeArea::DesktopSafeArea(SafeInsets insets, float dpi) : insets_(insets), dpi_(dpi) {}

SafeRect DesktopSafeArea::GetSafeArea(int screenWidth, int screenHeight) const {
    const int w = std::max(screenWidth, 0);
    const int h = std::max(screenHeight, 0);
    const int left = std::min(insets_.left, w);
    const int bottom = std::min(insets_.bottom, h);
    // Left and bottom are clamped first, and the opposite side gets what remains: width 100 with
    // left 80 and right 50 cuts right to 20, giving width 0.
    const int right = std::min(insets_.right, w - left);
    const int top = std::min(insets_.top, h - bottom);
    return SafeRect{static_cast<float>(left), static_cast<float>(bottom),
                    static_cast<float>(w - left - right), static_cast<float>(h - bottom - top)};
}

}  // namespace platform
