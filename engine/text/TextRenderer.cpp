#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/Fonts.h"

namespace engine {

namespace {

// Characters after which a line may break even without a space.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, Han
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // fullwidth forms
           (c >= 0x20000 && c <= 0x2FFFF);  // Han extensions
}

// The usual line-breaking rules of Japanese and Chinese text.
// Never at the start of a line: closing brackets and punctuation, small kana, the long-vowel
// mark, iteration marks, the wave dash and the halves of a doubled dash or ellipsis.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"、。，．・：；？！ー」』）】〕〉》］｝〙〛〟’”…‥—〜～゠々〻ゝゞヽヾ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"％‰℃,.!?:;)]}";
    return kSet.find(c) != std::u32string_view::npos;
}

// Never at the end of a line: opening brackets and quotes stay with what they open.
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view kSet = U"「『（【〔〈《［｛〘〚〝‘“([{＄￥";
    return kSet.find(c) != std::u32string_view::npos;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Marks that shape a neighbour (variation selectors, joiners, skin tones, tags): when the font
// lacks them they take no room, so an emoji with its selector is one box, not two.
bool Invisible(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0000 && c <= 0xE01EF);
}

// A stretch of a line: text the font draws, or one character it lacks, drawn as a box.
struct Piece {
    std::u32string_view text;
    bool box = false;
};

bool Provided(TTF_Font* font, char32_t c) {
    return c == U' ' || c == U'\t' || TTF_GlyphIsProvided32(font, c) != 0;
}

std::vector<Piece> Pieces(TTF_Font* font, std::u32string_view s) {
    std::vector<Piece> out;
    size_t start = 0;
    auto flush = [&](size_t end) {
        if (end > start) out.push_back({s.substr(start, end - start), false});
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (Provided(font, s[i])) continue;
        flush(i);
        if (!Invisible(s[i])) out.push_back({s.substr(i, 1), true});
        start = i + 1;
    }
    flush(s.size());
    return out;
}

// The box of a missing glyph, from the font's em (the advance of an ideograph, else the
// pixel height): a tall outlined rectangle, narrower than an ideograph.
struct BoxMetrics {
    int advance, left, width, top, height, stroke;
};
BoxMetrics BoxFor(TTF_Font* font) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    int em = TTF_GlyphMetrics32(font, U'\u4E00', &minx, &maxx, &miny, &maxy, &adv) == 0 && adv > 0
                 ? adv
                 : std::max(1, TTF_FontHeight(font) * 2 / 3);
    BoxMetrics b;
    b.advance = std::max(3, em * 4 / 5);
    b.left = std::max(1, em / 10);
    b.width = std::max(1, b.advance - 2 * b.left);
    b.height = std::max(2, em * 3 / 4);
    b.top = std::max(0, TTF_FontAscent(font) - b.height - em / 20);
    b.stroke = std::max(1, em / 14);
    return b;
}

int MeasureText(TTF_Font* font, std::u32string_view s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    std::string utf8 = EncodeUtf8(s);
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

int Measure(TTF_Font* font, std::u32string_view s) {
    if (s.empty()) return 0;
    const auto pieces = Pieces(font, s);
    if (pieces.size() == 1 && !pieces[0].box) return MeasureText(font, s);
    int w = 0;
    for (const Piece& p : pieces) w += p.box ? BoxFor(font).advance : MeasureText(font, p.text);
    return w;
}

std::u32string_view TrimRight(std::u32string_view s) {
    while (!s.empty() && (s.back() == U' ' || s.back() == U'\t')) s.remove_suffix(1);
    return s;
}

// Greedy wrapping of one paragraph (no '\n' inside).
void WrapParagraph(TTF_Font* font, std::u32string_view para, int wrapWidth,
                   std::vector<std::u32string>& out) {
    if (wrapWidth <= 0 || Measure(font, para) <= wrapWidth) {
        out.emplace_back(para);
        return;
    }
    size_t start = 0;
    while (start < para.size()) {
        // Leading spaces of a wrapped line are dropped.
        while (start < para.size() && para[start] == U' ') ++start;
        if (start >= para.size()) break;
        size_t lastBreak = std::u32string_view::npos;  // end index (exclusive) of a fitting line
        size_t i = start;
        for (; i < para.size(); ++i) {
            size_t end = i + 1;
            bool canBreakAfter = end == para.size() || para[i] == U' ' ||
                                 ((BreaksAnywhere(para[i]) || BreaksAnywhere(para[end])) &&
                                  !NoLineStart(para[end]) && !NoLineEnd(para[i]));
            if (!canBreakAfter) continue;
            if (Measure(font, TrimRight(para.substr(start, end - start))) <= wrapWidth) {
                lastBreak = end;
            } else {
                break;
            }
        }
        if (lastBreak == std::u32string_view::npos) {
            // One word wider than the box: cut it per character, at least one per line.
            size_t end = start + 1;
            while (end < para.size() &&
                   Measure(font, para.substr(start, end + 1 - start)) <= wrapWidth)
                ++end;
            lastBreak = end;
        }
        out.emplace_back(TrimRight(para.substr(start, lastBreak - start)));
        start = lastBreak;
    }
    if (out.empty()) out.emplace_back();
}

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A run of text rendered white on alpha, as RGBA32; null when there is nothing to draw.
Surface RenderRun(TTF_Font* font, const std::string& utf8) {
    Surface rendered(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Adds a rendered run at (x0, y0) to the picture's alpha.
void Blit(PixelImage& img, SDL_Surface* surf, int x0, int y0) {
    SDL_LockSurface(surf);
    for (int y = 0; y < surf->h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= img.height) continue;
        const auto* row = static_cast<const std::uint8_t*>(surf->pixels) + y * surf->pitch;
        for (int x = 0; x < surf->w; ++x) {
            const int tx = x0 + x;
            if (tx < 0) continue;
            if (tx >= img.width) break;
            std::uint8_t a = row[x * 4 + 3];
            std::uint8_t& dst = img.rgba[(static_cast<size_t>(ty) * img.width + tx) * 4 + 3];
            dst = std::max(dst, a);
        }
    }
    SDL_UnlockSurface(surf);
}

// The outline of a missing glyph's box, so the player sees that something is there.
void DrawBox(PixelImage& img, const BoxMetrics& b, int x0, int y0) {
    for (int y = 0; y < b.height; ++y) {
        const int ty = y0 + b.top + y;
        if (ty < 0 || ty >= img.height) continue;
        const bool edgeRow = y < b.stroke || y >= b.height - b.stroke;
        for (int x = 0; x < b.width; ++x) {
            const int tx = x0 + b.left + x;
            if (tx < 0 || tx >= img.width) continue;
            if (!edgeRow && x >= b.stroke && x < b.width - b.stroke) continue;
            img.rgba[(static_cast<size_t>(ty) * img.width + tx) * 4 + 3] = 255;
        }
    }
}

}  // namespace

TextLayout TextRenderer::Layout(std::string_view utf8, const TextStyle& style, int wrapWidth) {
    TextLayout layout;
    TTF_Font* font = Fonts::Instance().Get(style.pixelSize, style.bold, style.face);
    if (!font) return layout;
    std::u32string text = DecodeUtf8(utf8);
    std::erase(text, U'\r');
    std::vector<std::u32string> lines;
    size_t pos = 0;
    while (true) {
        size_t nl = text.find(U'\n', pos);
        std::u32string_view para = std::u32string_view(text).substr(
            pos, nl == std::u32string::npos ? std::u32string::npos : nl - pos);
        WrapParagraph(font, para, wrapWidth, lines);
        if (nl == std::u32string::npos) break;
        pos = nl + 1;
    }
    layout.lineHeight =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing)));
    layout.ascent = TTF_FontAscent(font);
    for (const auto& l : lines) {
        layout.lines.push_back(EncodeUtf8(l));
        layout.lineWidths.push_back(Measure(font, l));
        layout.width = std::max(layout.width, layout.lineWidths.back());
    }
    const int n = static_cast<int>(layout.lines.size());
    layout.height = (n - 1) * layout.lineHeight + TTF_FontHeight(font);
    return layout;
}

int TextRenderer::LineWidth(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = Fonts::Instance().Get(style.pixelSize, style.bold, style.face);
    return font ? Measure(font, DecodeUtf8(utf8)) : 0;
}

PixelImage TextRenderer::Render(const TextLayout& layout, const TextStyle& style, HAlign align,
                                int boxWidth) {
    PixelImage img;
    TTF_Font* font = Fonts::Instance().Get(style.pixelSize, style.bold, style.face);
    if (!font || layout.width <= 0 || layout.height <= 0) return img;
    img.width = std::max(layout.width, boxWidth);
    img.height = layout.height;
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
    // White everywhere; only alpha carries the glyphs, so a colour change needs no re-render.
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const std::string& line = layout.lines[li];
        if (line.empty()) continue;
        const std::u32string chars = DecodeUtf8(line);
        const auto pieces = Pieces(font, chars);
        const bool plain = pieces.size() == 1 && !pieces[0].box;
        // A line the font draws whole is one run, aligned by its rendered width.
        Surface whole = plain ? RenderRun(font, line) : nullptr;
        if (plain && !whole) continue;
        const int lw = plain ? whole->w : Measure(font, chars);
        int x0 = align == HAlign::Left    ? 0
                 : align == HAlign::Right ? img.width - lw
                                          : (img.width - lw) / 2;
        x0 = std::max(0, x0);
        const int y0 = static_cast<int>(li) * layout.lineHeight;
        if (plain) {
            Blit(img, whole.get(), x0, y0);
            continue;
        }
        const BoxMetrics box = BoxFor(font);
        int x = x0;
        for (const Piece& p : pieces) {
            if (p.box) {
                DrawBox(img, box, x, y0);
                x += box.advance;
            } else {
                if (Surface run = RenderRun(font, EncodeUtf8(p.text))) Blit(img, run.get(), x, y0);
                x += MeasureText(font, p.text);
            }
        }
    }
    return img;
}

}  // namespace engine
