#pragma once
// A label: one line or a wrapped paragraph in the game's font. The rendered picture is kept
// until the text, size, weight, width or language changes, so changing one label re-renders
// only that label; a colour change needs no re-render at all. Pictures also stay in the
// renderer's label cache, so a text shown before (a page number again) is not re-rendered.
#include <string>
#include <vector>

#include "engine/text/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace engine {

class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    // Wrap at the rectangle's width (else one line per "\n").
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    // The language whose glyph shapes to use; empty: the localization table's current one.
    void SetLanguage(std::string language) { language_ = std::move(language); }

    // Shows the localized text of `key` and follows language changes.
    void SetLocalizationKey(std::string key, std::vector<std::string> args = {});
    const std::string& localizationKey() const { return key_; }

    // In canvas units: the width the text needs on one line per paragraph, and the height it
    // needs at the rectangle's width (when wrapping).
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The laid-out lines at the current width (tests, caret placement).
    TextLayout CurrentLayout() const;
    // Canvas-unit size of the text's own block, and pixels per canvas unit used for it.
    float pixelScale() const { return pixelScale_; }
    // Pictures this label rendered itself (not those it found in the label cache).
    int RenderCount() const { return renders_; }

    // For input fields: where each character's left edge lies on its line (canvas units from
    // the rectangle's left), for caret placement and taps.
    struct CaretInfo {
        float x = 0, top = 0, height = 0;  // local space of the rectangle
    };
    CaretInfo CaretAt(size_t codepointIndex) const;
    size_t IndexAtLocalPoint(Vec2 local) const;

    void Draw(UiPainter& painter) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    TextStyle Style() const;
    int WrapPixels() const;
    void Refresh();
    // Local-space rectangle of the text block for a layout.
    RectF BlockRect(const TextLayout& l) const;

    std::string text_;
    float fontSize_ = 36;
    bool bold_ = false;
    Alignment alignment_ = Alignment::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    std::string language_;
    std::string key_;
    std::vector<std::string> args_;
    int listener_ = 0;

    float pixelScale_ = 1;
    // The cached picture and what it was made from.
    LazyTexture picture_;
    std::string renderedText_, renderedLanguage_;
    TextStyle renderedStyle_{};
    int renderedWrap_ = -1, renderedBox_ = -1;
    HAlign renderedAlign_ = HAlign::Left;
    TextLayout renderedLayout_;
    int renders_ = 0;
    // The last layouts asked for (without and with wrapping), as layout asks every frame.
    struct CachedLayout {
        std::string text, language;
        TextStyle style{};
        int wrap = -2;
        TextLayout layout;
    };
    mutable CachedLayout cache_[2];
    const TextLayout& LayoutFor(int wrapPixels) const;
    float ScaleForLayout() const;
};

}  // namespace engine
