/*
 * Builds the palette of text colours, the one CatInfo table defined out of line, from channel
 * values of 0 to 255.
 */
#include "game/catalog/CatInfo.h"

namespace game {

namespace {
// Rgb(255, 84, 84) gives about 1.0, 0.329, 0.329; alpha is fixed at 1.
constexpr TextColor Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}
}  // namespace

const std::array<TextColor, 12> CatInfo::arrayTextColor = {
    Rgb(75, 25, 30),   Rgb(255, 255, 255), Rgb(215, 68, 140),  Rgb(255, 84, 84),
    Rgb(255, 120, 25), Rgb(255, 203, 23),  Rgb(182, 250, 55),  Rgb(80, 225, 60),
    Rgb(60, 235, 220), Rgb(70, 200, 255),  Rgb(110, 120, 250), Rgb(200, 101, 244),
};

}  // namespace game
