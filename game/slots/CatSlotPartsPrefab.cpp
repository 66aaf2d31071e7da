#include "game/slots/CatSlotPartsPrefab.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/cat/CatPartsComponent.h"

namespace game {

namespace {
// Pixels per world unit of the main cat's rows.
constexpr float kPixelsPerUnit = 100;
}  // namespace

void CatSlotPartsPrefab::Awake() {
    auto* rt = gameObject().rectTransform();
    const auto a = rt ? rt->anchoredPosition() : engine::Vec2{};
    created_ = {a.x, a.y, transform().localPosition().z};
}

void CatSlotPartsPrefab::Start() {
    Place();
}

void CatSlotPartsPrefab::Place() {
    if (placed_) return;
    if (!catParts) catParts = CatPartsOf(&gameObject());
    if (!image) image = GetComponent<engine::Image>();
    auto* rt = gameObject().rectTransform();
    if (!catParts || !image || !rt) return;
    placed_ = true;
    const CatParts& c = *catParts;
    const float k = c.resizeRatioY;
    // Both sides by the vertical ratio: the thumbnail keeps the picture's proportions.
    const engine::Vec2 size{static_cast<float>(c.sp.Rect().w) * k,
                            static_cast<float>(c.sp.Rect().h) * k};
    rt->SetSizeDelta(size);
    // Rows are offsets from the top of the view; a background is centred on the view, so its
    // top edge goes to the thumbnail's top whatever its row says.
    const float dy = c.catPartsKindType == CatPartsKindType::Bg ? -0.5f * size.y
                                                                : c.positionY * kPixelsPerUnit * k;
    rt->SetAnchoredPosition({created_.x + c.positionX * kPixelsPerUnit * k, created_.y + dy});
    const auto p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, created_.z + static_cast<float>(c.layerOrder)});
    image->SetSprite(c.sp);
    // An image without a picture would draw a plain box: a missing picture draws nothing.
    image->SetEnabled(!c.sp.Empty());
}

}  // namespace game
