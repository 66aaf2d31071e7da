#pragma once
// The output the player sees: size in pixels, density and the safe area (pixels, origin
// top-left). The engine sets them when it opens the output; a device build updates them.
#include "engine/render/RenderBackend.h"

namespace engine {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // The part of the screen no notch or rounded corner covers; the whole screen by default.
    static RectF safeArea() {
        return hasSafeArea_ ? safeArea_
                            : RectF{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    }
    static void SetSize(int w, int h) { width_ = w, height_ = h; }
    static void SetDpi(float dpi) { dpi_ = dpi; }
    static void SetSafeArea(RectF r) { safeArea_ = r, hasSafeArea_ = true; }
    static void ClearSafeArea() { hasSafeArea_ = false; }

  private:
    static inline int width_ = 540, height_ = 960;
    static inline float dpi_ = 160;
    static inline RectF safeArea_{};
    static inline bool hasSafeArea_ = false;
};

}  // namespace engine
