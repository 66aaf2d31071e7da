#pragma once
// Lays text out in lines (wrapping at a width: Latin, Cyrillic and Hangul at spaces, kana and Han
// per character under the usual Japanese and Chinese rules: no line starts with closing
// punctuation, small kana or the long-vowel mark, none ends with an opening bracket) and renders
// it to a white picture with alpha; colour comes from modulation.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

enum class HAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    int face = 0;           // Fonts::FaceForLanguage
    float lineSpacing = 1;  // multiplies the font's line skip
};

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int width = 0;       // widest line, pixels
    int height = 0;      // all lines
    int lineHeight = 0;  // distance between baselines
    int ascent = 0;
};

class TextRenderer {
  public:
    // wrapWidth <= 0: no wrapping (explicit "\n" still breaks).
    static TextLayout Layout(std::string_view utf8, const TextStyle& style, int wrapWidth = 0);
    // The picture is max(layout width, boxWidth) wide; lines are aligned inside it.
    static PixelImage Render(const TextLayout& layout, const TextStyle& style, HAlign align,
                             int boxWidth = 0);
    // Width in pixels of a single line (no wrapping).
    static int LineWidth(std::string_view utf8, const TextStyle& style);
};

}  // namespace engine
