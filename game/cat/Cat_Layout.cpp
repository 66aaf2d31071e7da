// The cat on a screen laid out again (a resized window).
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/ui/UIInfo.h"

namespace game {

void Cat::Relayout(float previousTextScale) {
    // The lowered place is where the layout put the cat; only the raised one depends on the
    // panel's height.
    startPosition = {endPosition.x, endPosition.y + UIInfo::catMoveY, endPosition.z};
    // A slide in progress ends on its new place; Update then reports its end as usual.
    const engine::Vec3 rest = UIInfo::isBottomOpen ? startPosition : endPosition;
    transform().SetPosition(rest);
    moveCatPartsAnim(startPosition.y - rest.y);

    auto text = hashtableCatPartsSubPrefab.find(0);
    if (text == hashtableCatPartsSubPrefab.end() || !text->second) return;
    engine::GameObject* layer = text->second;
    if (auto* rt = layer->rectTransform())
        rt->SetSizeDelta({static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height())});
    const float scale = UIInfo::worldSpaceCanvasScale;
    layer->transform().SetLocalScale({scale, scale, 1});
    if (!(scale > 0) || !(previousTextScale > 0) || !std::isfinite(previousTextScale)) return;
    // Each text keeps its place on the cat (the world place the store holds): its position on
    // the layer grows as the layer's units shrink.
    for (engine::GameObject* child : layer->children()) {
        auto* prefab = child->GetComponent<CanvasCatPartsPrefab>();
        CatParts* parts = CatPartsOf(child);
        if (!prefab || !prefab->initialized || !parts) continue;  // Start places it from the store
        // From the part's record: its world place is what the store holds.
        const engine::Vec3 local = child->transform().localPosition();
        const engine::Vec2 placed{parts->positionX * previousTextScale / scale,
                                  parts->positionY * previousTextScale / scale};
        if (auto* rt = child->rectTransform()) rt->SetAnchoredPosition(placed);
        child->transform().SetLocalPosition({placed.x, placed.y, local.z});
        parts->positionX = placed.x;
        parts->positionY = placed.y;
    }
}

}  // namespace game
