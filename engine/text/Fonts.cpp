/*
 * Opens the game's fonts through SDL_ttf and converts text between UTF-8 and code points. Get
 * starts the library on first use, opens one face per weight and region, and from then on only
 * changes that face's size, so its callers share one pointer. ProvidesAll goes through the same
 * shared face. Shutdown closes the fonts before the library, and a later Get starts both again.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

void Fonts::Closer::operator()(_TTF_Font* f) const {
    TTF_CloseFont(f);
}

Fonts& Fonts::Instance() {
    static Fonts instance;
    return instance;
}

Fonts::~Fonts() {
    // Closing after the library has gone would touch freed memory; at process end the OS
    // takes the rest.
    if (!TTF_WasInit()) {
        // Emptying each unique_ptr leaves Closer nothing to close when the map is destroyed.
        for (auto& [key, font] : open_) (void)font.release();
    }
}

std::filesystem::path Fonts::FontFile(bool bold) {
    const char* name = bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
    auto packaged = Paths::AssetsDir() / "Fonts" / name;
    if (Paths::Exists(packaged)) return packaged;
    auto system = std::filesystem::path("/usr/share/fonts/opentype/noto") / name;
    if (Paths::Exists(system)) return system;
    return {};
}

int Fonts::FaceForLanguage(std::string_view language) {
    if (language == "Korean") return 1;
    if (language == "ChineseSimplified") return 2;
    if (language == "ChineseTraditional" || language == "Chinese") return 3;
    // The match is exact and case-sensitive; an unlisted language gets face 0.
    return 0;
}

_TTF_Font* Fonts::Get(int pixelSize, bool bold, int face) {
    // A size of zero or less becomes 1.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    // One open face per weight and region, set to the size asked: each face of the collection
    // holds its tables (about a megabyte), and a screen asks for a dozen sizes or more.
    const auto key = std::make_pair(bold, face);
    if (auto it = open_.find(key); it != open_.end()) {
        // The recorded size changes only when the resize succeeds, so after a failure the font
        // comes back at its old size and the next Get tries again.
        int& size = sizes_[key];
        if (size != pixelSize && TTF_SetFontSize(it->second.get(), pixelSize) == 0)
            size = pixelSize;
        return it->second.get();
    }
    if (!initialised_) {
        if (TTF_Init() != 0) {
            log::Errorf("Text: font library failed: {}", TTF_GetError());
            return nullptr;
        }
        // Set only on success: a failed start is retried by the next Get, and Shutdown calls
        // TTF_Quit once for one TTF_Init.
        initialised_ = true;
    }
    auto file = FontFile(bold);
    if (file.empty() && bold) file = FontFile(false);  // synthetic bold beats no text
    if (file.empty()) {
        if (!reportedMissing_) log::Error("Text: the game font is missing; texts stay blank");
        reportedMissing_ = true;
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, face);
    if (!font) {
        log::Errorf("Text: cannot open {} face {}: {}", file.string(), face, TTF_GetError());
        return nullptr;
    }
    // The file is the regular one here only when the bold one was not found, so a real bold face
    // is not thickened twice.
    if (bold && file == FontFile(false)) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto* raw = font;
    open_.emplace(key, std::unique_ptr<_TTF_Font, Closer>(font));
    sizes_[key] = pixelSize;
    return raw;
}

bool Fonts::ProvidesAll(std::string_view utf8, bool bold, int face) {
    // Any size would do to look up glyphs, but this leaves the shared face at 32 pixels: call Get
    // again before drawing at another size.
    TTF_Font* font = Get(32, bold, face);
    if (!font) return false;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U' ' || c == U'\n' || c == U'\t' || c == U'\r') continue;
        if (!TTF_GlyphIsProvided32(font, c)) return false;
    }
    return true;
}

void Fonts::Shutdown() {
    // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
    open_.clear();
    sizes_.clear();
    if (initialised_) TTF_Quit();
    initialised_ = false;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; a stray continuation byte (0x80 to 0xBF)
        // gives 0 and is malformed.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb >> 6) != 2) ok = false;
            // Each continuation byte adds six bits: E4 B8 80 goes 0x4, 0x138, 0x4E00.
            c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) ||
                   (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skipping one byte, not the whole sequence, keeps what follows: E4 41 decodes to
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Expects valid code points, as DecodeUtf8 yields; nothing is checked here.
std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: the top bits 3 go into the lead byte, the low six bits 0x29
            // into the next.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace engine
