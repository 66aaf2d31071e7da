/*
 * Draws a UI rectangle as one quad, nine slices or a partial fill, and holds pictures made in
 * memory with their textures. Draw takes the active sprite, else the picture, else no texture,
 * fits the rectangle to the aspect if asked, then branches on the type. The quads go through
 * DrawLocal, which turns local rectangles into world corners for the painter. A picture set
 * without a texture gets one when it is first drawn, and the radial fill keeps a masked copy apart
 * from it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

// Pictures are compared by pointer, so setting the same object again keeps its texture, and pixels
// altered inside that object go unnoticed.
void LazyTexture::Set(std::shared_ptr<const PixelImage> image) {
    if (image == image_) return;
    image_ = std::move(image);
    texture_.reset();
}

void LazyTexture::Set(std::shared_ptr<const PixelImage> image, TextureHandle texture,
                      RenderBackend& backend) {
    // Get compares the recorded owner with the backend it is given; without it the ready texture
    // would be made again.
    image_ = std::move(image);
    texture_ = std::move(texture);
    owner_ = &backend;
}

TextureHandle LazyTexture::Get(RenderBackend& backend) {
    if (!image_ || image_->width <= 0 || image_->height <= 0) return nullptr;
    if (!texture_ || owner_ != &backend) {
        texture_ = backend.CreateTexture(*image_);
        owner_ = &backend;
    }
    return texture_;
}

void Image::SetBorder(float left, float bottom, float right, float top, float borderScale) {
    border_[0] = left, border_[1] = bottom, border_[2] = right, border_[3] = top;
    borderScale_ = borderScale;
}

void Image::SetFillAmount(float f) {
    fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rectTransform()) {
        float w = PreferredWidth(), h = PreferredHeight();
        // Both are -1 when there is neither sprite nor picture, and the rectangle then keeps its
        // size.
        if (w >= 0 && h >= 0) rt->SetSizeDelta({w, h});
    }
}

float Image::PreferredWidth() const {
    if (!activeSprite().Empty()) return static_cast<float>(activeSprite().Rect().w);
    if (picture_.image()) return static_cast<float>(picture_.image()->width);
    return -1;
}

float Image::PreferredHeight() const {
    if (!activeSprite().Empty()) return static_cast<float>(activeSprite().Rect().h);
    if (picture_.image()) return static_cast<float>(picture_.image()->height);
    return -1;
}

void Image::DrawLocal(UiPainter& p, RectF r, const TextureHandle& tex, RectI src) const {
    if (r.w <= 0 || r.h <= 0) return;
    const Transform& t = transform();
    // DrawRect measures width and height from the first three corners, so another order would turn
    // or mirror the quad.
    Vec3 c[4] = {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.h, 0}),
                 t.TransformPoint({r.x + r.w, r.y + r.h, 0}),
                 t.TransformPoint({r.x + r.w, r.y, 0})};
    p.DrawRect(c, tex, src, drawColor(), false, gameObject().name().c_str());
}

void Image::Draw(UiPainter& painter) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    RectF r = rt->rect();
    TextureHandle tex;
    RectI src{};
    if (const Sprite& sp = activeSprite(); !sp.Empty()) {
        tex = sp.GetTexture();
        src = sp.Rect();
    } else if (picture_.image()) {
        tex = picture_.Get(painter.backend);
        src = RectI{0, 0, picture_.image()->width, picture_.image()->height};
    }
    if (preserveAspect_ && tex && src.w > 0 && src.h > 0 && type_ != Type::Sliced) {
        // A 50x50 picture in a 200x100 rectangle has aspect 1 against 2: the width becomes 100 and
        // x moves in by 50. Fills below are measured on this fitted rectangle.
        const float aspect = static_cast<float>(src.w) / src.h;
        if (r.w / r.h > aspect) {
            const float w = r.h * aspect;
            r.x += (r.w - w) * 0.5f;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) * 0.5f;
            r.h = h;
        }
    }
    if (type_ == Type::Sliced && tex && src.w > 0) {
        // Columns and rows: border, stretch, border; borders shrink when the rectangle is small.
        const float bl = border_[0] * borderScale_, bb = border_[1] * borderScale_;
        const float br = border_[2] * borderScale_, bt = border_[3] * borderScale_;
        // Borders of 10 and 10 in a width of 15 give sx = 0.75, so both side columns are 7.5 wide
        // and the middle is empty. The lower bound on the divisor covers borders of zero.
        const float sx = std::min(1.0f, r.w / std::max(0.001f, bl + br));
        const float sy = std::min(1.0f, r.h / std::max(0.001f, bb + bt));
        const float xs[4] = {r.x, r.x + bl * sx, r.x + r.w - br * sx, r.x + r.w};
        const float ys[4] = {r.y + r.h, r.y + r.h - bt * sy, r.y + bb * sy, r.y};  // top down
        const int sxs[4] = {src.x, src.x + static_cast<int>(border_[0]),
                            src.x + src.w - static_cast<int>(border_[2]), src.x + src.w};
        const int sys[4] = {src.y, src.y + static_cast<int>(border_[3]),
                            src.y + src.h - static_cast<int>(border_[1]), src.y + src.h};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                RectF part{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
                RectI s{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
                if (s.w > 0 && s.h > 0) DrawLocal(painter, part, tex, s);
            }
        return;
    }
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0) return;
        if (fillMethod_ == FillMethod::Radial360) {
            DrawRadial(painter, r);
            return;
        }
        const bool horizontal = fillMethod_ == FillMethod::Horizontal;
        const float f = fillAmount_;
        RectF part = r;
        RectI s = src;
        if (horizontal) {
            part.w = r.w * f;
            if (fillOrigin_ == 1) part.x = r.x + r.w - part.w;
            if (tex) {
                // The source shrinks with the quad, so the picture is uncovered and not squeezed:
                // 64 pixels at 0.25 show 16. At least one column stays, because a source width of
                // 0 means the whole texture.
                s.w = std::max(1, static_cast<int>(std::lround(src.w * f)));
                if (fillOrigin_ == 1) s.x = src.x + src.w - s.w;
            }
        } else {
            part.h = r.h * f;
            if (fillOrigin_ == 1) part.y = r.y + r.h - part.h;
            if (tex) {
                s.h = std::max(1, static_cast<int>(std::lround(src.h * f)));
                // Texture rows run top-down: a bottom fill takes the lower rows.
                if (fillOrigin_ != 1) s.y = src.y + src.h - s.h;
            }
        }
        DrawLocal(painter, part, tex, s);
        return;
    }
    DrawLocal(painter, r, tex, src);
}

void Image::DrawRadial(UiPainter& p, RectF r) {
    // A wedge mask made in memory, tinted by the colour; regenerated when the amount changes.
    // An image with a picture of its own shows that picture inside the wedge (a filling ring).
    const PixelImage* own = picture_.image().get();
    const int w = own ? own->width : 128, h = own ? own->height : 128;
    // Rounding to steps of 1/512 spares a rebuild and upload for tiny changes: 0.3 becomes
    // 154/512. The stored amount starts at -1, so the first draw builds the mask.
    const float amount = std::round(fillAmount_ * 512) / 512;
    if (amount != radialMaskAmount_) {
        auto img = std::make_shared<PixelImage>();
        img->width = w;
        img->height = h;
        if (own)
            img->rgba = own->rgba;
        else
            img->rgba.assign(static_cast<size_t>(w) * h * 4, 255);
        static constexpr float kStart[4] = {0, 270, 180, 90};  // bottom, right, top, left
        const float start = kStart[std::clamp(fillOrigin_, 0, 3)];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f;
                // Angle measured clockwise on screen from straight down.
                float a = std::atan2(-dx, dy) * 180.0f / 3.14159265f;
                // Adding 720 keeps fmod's input positive, since a - start can fall to -450.
                a = std::fmod(a - start + 720.0f, 360.0f);
                if (!fillClockwise_) a = 360.0f - a;
                // Only alpha is cleared, so a picture keeps its colours and its own transparency
                // inside the wedge. Clockwise from the bottom, 0.25 keeps angles 0 to 90, the
                // lower-left quarter.
                if (a > amount * 360.0f) img->rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = 0;
            }
        radialMask_.Set(std::move(img));
        radialMaskAmount_ = amount;
    }
    DrawLocal(p, r, radialMask_.Get(p.backend), RectI{0, 0, w, h});
}

}  // namespace engine
