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

int Measure(TTF_Font* font, std::u32string_view s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    std::string utf8 = EncodeUtf8(s);
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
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
        std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
            TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!rendered) continue;
        std::unique_ptr<SDL_Surface, SurfaceDeleter> surf(
            SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surf) continue;
        const int lw = surf->w;
        int x0 = align == HAlign::Left    ? 0
                 : align == HAlign::Right ? img.width - lw
                                          : (img.width - lw) / 2;
        x0 = std::max(0, x0);
        const int y0 = static_cast<int>(li) * layout.lineHeight;
        SDL_LockSurface(surf.get());
        for (int y = 0; y < surf->h; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= img.height) continue;
            const auto* row = static_cast<const std::uint8_t*>(surf->pixels) + y * surf->pitch;
            for (int x = 0; x < lw; ++x) {
                int tx = x0 + x;
                if (tx >= img.width) break;
                std::uint8_t a = row[x * 4 + 3];
                std::uint8_t& dst = img.rgba[(static_cast<size_t>(ty) * img.width + tx) * 4 + 3];
                dst = std::max(dst, a);
            }
        }
        SDL_UnlockSurface(surf.get());
    }
    return img;
}

}  // namespace engine
