/*
 * Places an overlay-text part from its CatParts record and styles its text from the same record.
 * Awake keeps the world height the object was created at, because Start needs it as the base of
 * the stored y before it moves the object. Without a record, Start only sets the tag and leaves
 * initialized false.
 */
#include "game/cat/OverlayTextPart.h"

#include <algorithm>
#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/CatPartsPrefab.h"
#include "game/catalog/CatInfo.h"

namespace game {

float OverlayTextPart::Depth(int group) {
    // The picture parts' rule with type 0, also past the five digits.
    return CatPartsPrefab::Depth(0, group);
}

float OverlayTextPart::FontSize(int code) {
    return code == 1 ? 60.0f : code == 2 ? 90.0f : 36.0f;
}

void OverlayTextPart::Awake() {
    createdY_ = transform().position().y;
}

void OverlayTextPart::Start() {
    gameObject().SetTag("CatParts");
    CatParts* c = CatPartsOf(&gameObject());
    if (!c) return;
    auto* rt = gameObject().rectTransform();
    auto* parent = gameObject().parent();
    const engine::Vec3 world{c->positionX, createdY_ + c->positionY, Depth(c->catPartsGroup)};
    const engine::Vec3 local = parent ? parent->transform().InverseTransformPoint(world) : world;
    if (rt) rt->SetAnchoredPosition({local.x, local.y});
    transform().SetLocalPosition({local.x, local.y, world.z});
    // The record now holds the parent's local units instead of world units, so this conversion
    // must run only once per record.
    c->positionX = local.x;
    c->positionY = local.y;

    if (text) {
        const auto colors = CatInfo::arrayTextColor;
        // A stored colour outside the palette takes the nearest end, so -1 shows colour 0.
        const auto& tc = colors[static_cast<std::size_t>(
            std::clamp(c->overTextColor, 0, static_cast<int>(colors.size()) - 1))];
        text->SetColor({tc.r, tc.g, tc.b, tc.a});
        text->SetBold(c->overTextStyle == 1);
        text->SetFontSize(FontSize(c->overTextSize));
        const bool blank = c->overText.find_first_not_of(" \t\r\n") == std::string::npos;
        text->SetText(blank ? std::string(CatInfo::OVER_TEXT_DEFAULT) : c->overText);
        // Wrapping is off while measuring, so the width is that of unbroken lines: 1200 is cut to
        // 900, 120 raised to 200.
        text->SetWrap(false);
        const float w = std::clamp(text->PreferredWidth(), MIN_WIDTH, MAX_WIDTH);
        const float h = std::clamp(text->PreferredHeight(), MIN_HEIGHT, MAX_HEIGHT);
        text->SetWrap(true);
        if (rt) rt->SetSizeDelta({w, h});
        if (auto* bc = GetComponent<engine::BoxCollider2D>()) bc->SetSize({w, h});
    }
    initialized = true;
}

}  // namespace game
