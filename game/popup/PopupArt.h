#pragma once
// The popups' own pictures, drawn in code: rounded panels with a soft shadow, glossy buttons in
// normal and pressed states, the switch, and small icons. Made once per look and shared.
#include <cstdint>
#include <memory>

#include "engine/render/RenderBackend.h"

namespace game {

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct PanelLook {
    int width = 64, height = 64;  // the picture; drawn nine-sliced
    int radius = 28;
    Rgba top, bottom;  // vertical gradient of the face
    Rgba border;
    int borderWidth = 0;
    int shadow = 0;  // pixels of soft shadow below the face
    int bevel = 0;   // a darker lip at the bottom (buttons)
    Rgba bevelColor;
};

class PopupArt {
  public:
    PopupArt() = delete;
    // Nine-slice borders to use with the picture: the radius plus the shadow and the bevel.
    static std::shared_ptr<const engine::PixelImage> Panel(const PanelLook& look);
    static int SliceBorder(const PanelLook& look) {
        return look.radius + look.shadow + look.bevel + 2;
    }
    // A filled circle (switch knob, dots of the pager).
    static std::shared_ptr<const engine::PixelImage> Circle(int diameter, Rgba color,
                                                            Rgba ring = {0, 0, 0, 0},
                                                            int ringWidth = 0);
    // A small cross for close buttons.
    static std::shared_ptr<const engine::PixelImage> Cross(int size, Rgba color, int thickness);
    // A switch: a pill with its knob at the right (on) or the left (off).
    static std::shared_ptr<const engine::PixelImage> Switch(bool on);
    // Round setting icons: music, sound effects and the cat's animation; greyed when off.
    enum class Glyph { Music, Sound, Cat };
    static std::shared_ptr<const engine::PixelImage> Icon(Glyph glyph, bool on);
    // A paw print, the game's mark, used on loading and title screens.
    static std::shared_ptr<const engine::PixelImage> Paw(int size, Rgba color);
};

}  // namespace game
