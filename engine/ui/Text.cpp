/*
 * Lays out a string, renders it to a picture and draws that on the object's rectangle. Layouts and
 * pictures are measured in pixels, while rectangles and carets use local units; ScaleForLayout is
 * the factor between them. Draw renders again only when an input of the picture has changed, and
 * caret queries use the same wrapping and BlockRect, so they match what is drawn. With a
 * localization key, the string is fetched again on enabling and whenever the change listener
 * fires.
 */
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/localization/Localization.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Compares the fields that Style() fills in. A field added there must be added here too, or old
// layouts and pictures would be kept after it changes.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && a.bold == b.bold && a.face == b.face &&
           a.lineSpacing == b.lineSpacing;
}
// The renderer's label cache, when this frame is drawn through it.
LabelCache* LabelsFor(RenderBackend& backend) {
    // Labels carry textures, so the cache is used only when it belongs to the backend now
    // painting.
    AssetCache* cache = AssetCache::Current();
    return cache && &cache->backend() == &backend ? &cache->labels() : nullptr;
}
HAlign HorizontalOf(Alignment a) {
    const int i = static_cast<int>(a) % 3;
    return i == 0 ? HAlign::Left : i == 1 ? HAlign::Center : HAlign::Right;
}
}  // namespace

// Nothing is laid out here; the caches notice the new string by comparison when next used. While a
// key is set, the next Refresh overwrites this text.
void Text::SetText(std::string text) {
    text_ = std::move(text);
}

void Text::SetLocalizationKey(std::string key, std::vector<std::string> args) {
    key_ = std::move(key);
    args_ = std::move(args);
    Refresh();
    // A disabled text does not subscribe; OnEnable does it later. The listener_ check keeps a
    // change of key from subscribing twice.
    if (IsActiveAndEnabled() && !listener_ && !key_.empty())
        listener_ = Localization::Instance().AddChangeListener([this] { Refresh(); });
}

void Text::Refresh() {
    if (!key_.empty()) text_ = Localization::Instance().Get(key_, args_);
}

void Text::OnEnable() {
    if (!key_.empty()) {
        // The language may have changed while no listener was registered.
        Refresh();
        if (!listener_)
            listener_ = Localization::Instance().AddChangeListener([this] { Refresh(); });
    }
}

void Text::OnDisable() {
    // The callback captures this, so it must not stay registered after disabling. Zero marks "not
    // subscribed" for the checks elsewhere.
    if (listener_) Localization::Instance().RemoveChangeListener(listener_);
    listener_ = 0;
}

// Outside a screen-space canvas the scale is the one the last Draw stored, so measurements can
// change after the first drawing. The lower limit matters because callers divide by the result.
float Text::ScaleForLayout() const {
    if (const Canvas* cv = canvas(); cv && cv->mode() == Canvas::Mode::ScreenSpace)
        return std::max(0.01f, cv->scaleFactor());
    return std::max(0.01f, pixelScale_);
}

TextStyle Text::Style() const {
    TextStyle s;
    // Rounded to whole pixels and at least 1: a font size of 14 at scale 1.5 gives 21.
    s.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * ScaleForLayout())));
    s.bold = bold_;
    // The text's own language, when set, picks the face instead of the current one.
    s.face = Fonts::FaceForLanguage(language_.empty() ? Localization::Instance().EffectiveLanguage()
                                                      : language_);
    s.lineSpacing = lineSpacing_;
    return s;
}

int Text::WrapPixels() const {
    if (!wrap_) return 0;
    const RectTransform* rt = rectTransform();
    if (!rt) return 0;
    // A hair of slack so a text laid out at its own preferred width does not wrap.
    return std::max(1, static_cast<int>(std::ceil(rt->size().x * ScaleForLayout() + 0.5f)));
}

// Keeps one slot for the unwrapped layout and one for the wrapped, so asking for preferred width
// and height in turn does not discard either. The returned reference shows new contents once its
// slot is laid out again.
const TextLayout& Text::LayoutFor(int wrapPixels) const {
    const TextStyle style = Style();
    const std::string& lang = Localization::Instance().EffectiveLanguage();
    CachedLayout& c = cache_[wrapPixels > 0 ? 1 : 0];
    if (c.wrap != wrapPixels || c.text != text_ || !SameStyle(c.style, style) ||
        c.language != lang) {
        c.layout = TextRenderer::Layout(text_, style, wrapPixels);
        c.text = text_;
        c.style = style;
        c.wrap = wrapPixels;
        c.language = lang;
    }
    return c.layout;
}

TextLayout Text::CurrentLayout() const {
    return LayoutFor(WrapPixels());
}

float Text::PreferredWidth() const {
    // Wrap width 0 measures the unbroken lines, so the answer does not depend on the current
    // rectangle.
    return LayoutFor(0).width / ScaleForLayout();
}

float Text::PreferredHeight() const {
    // Measured at the current width, so a caller that changes the width has to do so before asking
    // for the height.
    return LayoutFor(WrapPixels()).height / ScaleForLayout();
}

// Returns the text block in local units with y upward, at least as wide as the rectangle. Text 150
// wide centred in a box of 100 starts at -25, spilling over evenly; right-aligned text spills to
// the left.
RectF Text::BlockRect(const TextLayout& l) const {
    const RectTransform* rt = rectTransform();
    const RectF r = rt ? rt->rect() : RectF{};
    const float scale = ScaleForLayout();
    const float w = std::max(static_cast<float>(l.width) / scale, r.w);
    const float h = l.height / scale;
    const int i = static_cast<int>(alignment_);
    float x = r.x;
    if (w > r.w) {
        const int col = i % 3;
        x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w;
    }
    const int row = i / 3;
    // For a box of 0..100 and text 20 high, the middle row gives top = (100 + 20) / 2 = 60, so the
    // block covers 40..60.
    const float top = row == 0 ? r.y + r.h : row == 1 ? r.y + (r.h + h) / 2 : r.y + h;
    return RectF{x, top - h, w, h};
}

// The index counts code points, not bytes, and is limited to the end of the text.
Text::CaretInfo Text::CaretAt(size_t index) const {
    const TextLayout& l = LayoutFor(WrapPixels());
    const float scale = ScaleForLayout();
    const RectF block = BlockRect(l);
    const std::u32string all = DecodeUtf8(text_);
    index = std::min(index, all.size());
    // Walk the lines through the original text (wrapping dropped spaces at line ends).
    size_t pos = 0;
    const TextStyle style = Style();
    const float boxW = block.w * scale;
    const size_t lineCount = std::max<size_t>(1, l.lines.size());
    for (size_t li = 0; li < lineCount; ++li) {
        const std::u32string line = li < l.lines.size() ? DecodeUtf8(l.lines[li]) : U"";
        // Searching from pos skips the spaces lost in wrapping. "ab cd" split in two has its
        // second line found at 3, so index 2 is the end of the first line and index 3 the start of
        // the second.
        size_t start = line.empty() ? pos : all.find(line, pos);
        if (start == std::u32string::npos) start = pos;
        const size_t end = start + line.size();
        if (index <= end || li + 1 >= lineCount) {
            // An index within dropped spaces lies before the line's start and is moved to that
            // start.
            const size_t k = std::clamp(index, start, end) - start;
            const float lineW = li < l.lineWidths.size() ? l.lineWidths[li] : 0;
            const HAlign ha = HorizontalOf(alignment_);
            const float x0 = ha == HAlign::Left     ? 0
                             : ha == HAlign::Center ? (boxW - lineW) / 2
                                                    : boxW - lineW;
            const float px = x0 + TextRenderer::LineWidth(EncodeUtf8(line.substr(0, k)), style);
            CaretInfo c;
            c.x = block.x + px / scale;
            c.top = block.y + block.h - li * l.lineHeight / scale;
            c.height = (l.lineHeight > 0 ? l.lineHeight : style.pixelSize) / scale;
            return c;
        }
        pos = end;
        // The line break belongs to no line, so it is stepped over; this also keeps empty lines in
        // step with the text.
        if (pos < all.size() && all[pos] == U'\n') ++pos;
    }
    return {};
}

// Tries the caret at every index, including the one after the last character, so the cost grows
// quickly with long text.
size_t Text::IndexAtLocalPoint(Vec2 local) const {
    const size_t n = DecodeUtf8(text_).size();
    size_t best = 0;
    float bestD = 1e30f;
    for (size_t i = 0; i <= n; ++i) {
        const CaretInfo c = CaretAt(i);
        const float dy = local.y > c.top              ? local.y - c.top
                         : local.y < c.top - c.height ? c.top - c.height - local.y
                                                      : 0;
        // The weight makes the line decide first: being 1 unit off vertically costs as much as
        // 1000 sideways. On a tie the earlier index stays.
        const float d = dy * 1000 + std::abs(local.x - c.x);
        if (d < bestD) bestD = d, best = i;
    }
    return best;
}

void Text::Draw(UiPainter& painter) {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    // Must come before Style() and WrapPixels(), which read this scale through ScaleForLayout.
    if (const Canvas* cv = canvas(); !cv || cv->mode() != Canvas::Mode::ScreenSpace)
        pixelScale_ = std::max(0.01f, painter.pixelsPerUnit);
    const TextStyle style = Style();
    const int wrapPx = WrapPixels();
    const HAlign align = HorizontalOf(alignment_);
    const int box = static_cast<int>(std::ceil(rt->size().x * ScaleForLayout()));
    const std::string& lang = Localization::Instance().EffectiveLanguage();
    // Lists the inputs the picture depends on. A new one belongs here, in the cache key and in the
    // values recorded below.
    if (!picture_.image() || renderedText_ != text_ || !SameStyle(renderedStyle_, style) ||
        renderedWrap_ != wrapPx || renderedBox_ != box || renderedAlign_ != align ||
        renderedLanguage_ != lang) {
        LabelCache* labels = LabelsFor(painter.backend);
        // The separator keeps neighbouring fields from running together into the key of a
        // different label.
        const std::string key =
            labels ? fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}", text_,
                                 style.pixelSize, style.bold, style.face, style.lineSpacing, wrapPx,
                                 box, static_cast<int>(align), lang)
                   : std::string();
        // A hit reuses a picture made for an equal key, so nothing is rendered and renders_ does
        // not count it.
        if (const LabelCache::Label* hit = labels ? labels->Find(key) : nullptr) {
            renderedLayout_ = hit->layout;
            picture_.Set(hit->image, hit->texture, painter.backend);
        } else {
            renderedLayout_ = LayoutFor(wrapPx);
            auto image = std::make_shared<const PixelImage>(
                TextRenderer::Render(renderedLayout_, style, align, box));
            picture_.Set(image);
            if (labels) labels->Keep(key, {image, picture_.Get(painter.backend), renderedLayout_});
            ++renders_;
        }
        renderedText_ = text_;
        renderedStyle_ = style;
        renderedWrap_ = wrapPx;
        renderedBox_ = box;
        renderedAlign_ = align;
        renderedLanguage_ = lang;
    }
    const auto& img = picture_.image();
    if (!img || img->width <= 0) return;
    const float scale = ScaleForLayout();
    RectF block = BlockRect(renderedLayout_);
    // The picture's own pixel width, turned back into local units, keeps it from being stretched.
    block.w = img->width / scale;
    if (block.w > rt->rect().w + 0.5f / scale) {
        // Wider than the box: aligned by the block rule.
    } else {
        // The picture was rendered with the alignment and box width, so it starts at the
        // rectangle's left edge; shifting it here would align it twice.
        block.x = rt->rect().x;
    }
    const Transform& t = transform();
    Vec3 c[4] = {t.TransformPoint({block.x, block.y, 0}),
                 t.TransformPoint({block.x, block.y + block.h, 0}),
                 t.TransformPoint({block.x + block.w, block.y + block.h, 0}),
                 t.TransformPoint({block.x + block.w, block.y, 0})};
    painter.DrawRect(c, picture_.Get(painter.backend), RectI{0, 0, img->width, img->height},
                     drawColor(), false, gameObject().name().c_str());
}

}  // namespace engine
