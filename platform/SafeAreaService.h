#pragma once
// The part of the display that no notch, rounded corner or system bar covers, in pixels with the
// origin at the bottom left (the convention the layout code expects).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SafeRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SafeRect&) const = default;
};

// Pixels cut away on each side of the screen.
struct SafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

// "L,T,R,B" with whole non-negative pixel counts; no value on anything else.
std::optional<SafeInsets> ParseSafeInsets(std::string_view text);

class SafeAreaService {
  public:
    virtual ~SafeAreaService() = default;
    // The safe area of a screen of the given size in pixels.
    virtual SafeRect GetSafeArea(int screenWidth, int screenHeight) const = 0;
    // Dots per inch of the display (160 is one density-independent pixel per pixel).
    virtual float Dpi() const = 0;
};

// Desktop: the whole window, or the window less simulated insets (--safe-area L,T,R,B), so a
// notch can be tried without a phone. Insets larger than the screen leave an empty area at the
// inset edge rather than a negative size.
class DesktopSafeArea final : public SafeAreaService {
  public:
    explicit DesktopSafeArea(SafeInsets insets = {}, float dpi = 160.0f);
    SafeRect GetSafeArea(int screenWidth, int screenHeight) const override;
    float Dpi() const override { return dpi_; }
    void SetInsets(SafeInsets insets) { insets_ = insets; }
    const SafeInsets& Insets() const { return insets_; }

  private:
    SafeInsets insets_;
    float dpi_;
};

}  // namespace platform
