#pragma once
// The one font family of the game (regular and bold, one collection file each), opened per
// weight and face, kept open, and set to each pixel size as it is asked for. Face indices of the
// collection select the regional glyph shapes: 0 Japanese, 1 Korean, 2 Simplified Chinese, 3
// Traditional Chinese.
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

struct _TTF_Font;

namespace engine {

class Fonts {
  public:
    static Fonts& Instance();

    // The packaged collection (<assets>/Fonts/...), else the system copy; empty when neither.
    static std::filesystem::path FontFile(bool bold);
    static int FaceForLanguage(std::string_view language);

    // Null (logged once) when the font cannot be opened. The pointer lives until Shutdown, at
    // the size asked until the next Get: one font is shared by every size of its weight and face.
    _TTF_Font* Get(int pixelSize, bool bold, int face = 0);
    // True when every code point of the UTF-8 text (spaces and line breaks aside) has a glyph.
    bool ProvidesAll(std::string_view utf8, bool bold = false, int face = 0);

    void Shutdown();  // closes every font and the font library
    ~Fonts();

  private:
    Fonts() = default;
    struct Closer {
        void operator()(_TTF_Font* f) const;
    };
    std::map<std::pair<bool, int>, std::unique_ptr<_TTF_Font, Closer>> open_;  // weight, face
    std::map<std::pair<bool, int>, int> sizes_;  // the size each open font is set to
    bool initialised_ = false, reportedMissing_ = false;
};

// Decodes UTF-8; malformed bytes become U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

}  // namespace engine
