#pragma once
// A picture or a plain colour in a UI rectangle: simple, nine-sliced (corners keep their size),
// or filled part-way (horizontal, vertical or radial, as progress bars are).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture made in memory (a generated panel, a rendered label), uploaded to the backend on
// first draw and again only when the picture or the backend changes.
class LazyTexture {
  public:
    void Set(std::shared_ptr<const PixelImage> image);
    // The picture with its texture already made by `backend`.
    void Set(std::shared_ptr<const PixelImage> image, TextureHandle texture,
             RenderBackend& backend);
    const std::shared_ptr<const PixelImage>& image() const { return image_; }
    TextureHandle Get(RenderBackend& backend);

  private:
    std::shared_ptr<const PixelImage> image_;
    TextureHandle texture_;
    RenderBackend* owner_ = nullptr;
};

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }
    // Shown instead of the sprite while set (a button's state pictures); empty: the sprite.
    const Sprite& overrideSprite() const { return override_; }
    void SetOverrideSprite(Sprite s) { override_ = std::move(s); }
    // What is drawn now: the override, else the sprite.
    const Sprite& activeSprite() const { return override_.Empty() ? sprite_ : override_; }
    // A picture from memory, used when there is no sprite.
    void SetPicture(std::shared_ptr<const PixelImage> picture) { picture_.Set(std::move(picture)); }
    bool HasPicture() const { return !sprite_.Empty() || picture_.image(); }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    // Nine-slice borders in picture pixels: left, bottom, right, top; drawn at `borderScale`
    // canvas units per pixel.
    void SetBorder(float left, float bottom, float right, float top, float borderScale = 1);

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);  // clamped to 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top,
    // 3 left.
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }

    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the picture's pixels.
    void SetNativeSize();

    void Draw(UiPainter& painter) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

  private:
    void DrawLocal(UiPainter& p, RectF local, const TextureHandle& tex, RectI src) const;
    void DrawRadial(UiPainter& p, RectF local);

    Sprite sprite_, override_;
    LazyTexture picture_;
    LazyTexture radialMask_;
    float radialMaskAmount_ = -1;
    Type type_ = Type::Simple;
    float border_[4] = {0, 0, 0, 0};
    float borderScale_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
