/*
 * Runs an overlay-text part. Start places the box from its stored record, styles the field and
 * fits the box to the text; later the box switches between its largest size and a fitted one.
 * Edited text goes to the store through a guard, and a refused write brings the old text back.
 * Awake has to come before Start, which measures the stored height from the y Awake saved.
 */
#include "game/cat/CanvasCatPartsPrefab.h"

#include <algorithm>
#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/CatPartsPrefab.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/shell/StoreWriteGuard.h"

namespace game {

namespace {
bool Blank(const std::string& s) {
    // An empty text counts as blank too. Only these six characters are skipped, so a text of wide
    // ideographic spaces is not blank.
    return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}
}  // namespace

float CanvasCatPartsPrefab::Depth(int group) {
    // The picture parts' rule with type 0, also past the five digits.
    return CatPartsPrefab::Depth(0, group);
}

float CanvasCatPartsPrefab::FontSize(int code) {
    return code == 1 ? 60.0f : code == 2 ? 90.0f : 36.0f;
}

engine::Color CanvasCatPartsPrefab::TextColor(int index) {
    const auto& table = CatInfo::arrayTextColor;
    // A stored index outside the table (a damaged row) draws in the first colour.
    const auto& c = index >= 0 && index < static_cast<int>(table.size())
                        ? table[static_cast<std::size_t>(index)]
                        : table[0];
    return {c.r, c.g, c.b, c.a};
}

engine::Color CanvasCatPartsPrefab::FieldColor(int index) {
    if (index == 1) return {176.0f / 255.0f, 170.0f / 255.0f, 173.0f / 255.0f, 1};
    return {1, 1, 1, 1};
}

void CanvasCatPartsPrefab::Awake() {
    // Kept before Start moves the part, because the stored y is an offset from this height.
    createdY_ = transform().position().y;
}

void CanvasCatPartsPrefab::Start() {
    gameObject().SetTag("CatParts");
    catParts = CatPartsOf(&gameObject());
    // A database set from outside wins; otherwise the part borrows the one of the cat it hangs
    // under.
    if (!dbManager)
        if (const Cat* cat = gameObject().GetComponentInParent<Cat>()) dbManager = cat->dbManager;
    rt = gameObject().rectTransform();
    // The box opens at its largest and is fitted to the text only at the end of Start, once the
    // font, weight and size that decide the text's measure are set.
    if (rt) rt->SetSizeDelta({static_cast<float>(maxWidth), static_cast<float>(maxHeight)});
    vlg = GetComponent<engine::VerticalLayoutGroup>();
    if (vlg) vlg->childForceExpandWidth = vlg->childForceExpandHeight = true;
    // Without a record there is nothing to place or show, and initialized stays false.
    if (!catParts) return;

    auto* parent = gameObject().parent();
    // The stored x is a world x, but the stored y is added to the created height: created at 2
    // with a stored 1.5, the part stands at 3.5.
    const engine::Vec3 world{catParts->positionX, createdY_ + catParts->positionY,
                             Depth(catParts->catPartsGroup)};
    const engine::Vec3 local = parent ? parent->transform().InverseTransformPoint(world) : world;
    if (rt) rt->SetAnchoredPosition({local.x, local.y});
    // Only x and y are converted to the parent's space; z takes the depth as it is.
    transform().SetLocalPosition({local.x, local.y, world.z});
    // From here the record holds parent-local coordinates. Running this conversion again on the
    // same record would shift the part.
    catParts->positionX = local.x;
    catParts->positionY = local.y;

    bc2D = GetComponent<engine::BoxCollider2D>();
    if (bc2D && rt) bc2D->SetSize(rt->size());

    if (textInputField) {
        textInputField->SetColor(TextColor(catParts->overTextColor));
        textInputField->SetBold(catParts->overTextStyle == 1);
        textInputField->SetFontSize(FontSize(catParts->overTextSize));
    }
    if (imageInputField) imageInputField->SetColor(FieldColor(catParts->overTextColor));
    // A blank text shows the default caption while the record itself stays blank. The field is set
    // without notifying, so filling it does not count as an edit.
    if (inputField)
        inputField->SetTextWithoutNotify(Blank(catParts->overText)
                                             ? std::string(CatInfo::OVER_TEXT_DEFAULT)
                                             : catParts->overText);

    if (vlg) vlg->childForceExpandWidth = vlg->childForceExpandHeight = false;
    if (inputField) ResizeParent(inputField->PreferredWidth(), inputField->PreferredHeight());
    initialized = true;
}

void CanvasCatPartsPrefab::SetBoxSize(engine::Vec2 size) {
    if (!rt) return;
    // A drag moves the part's transform; resizing lays the rectangle out again from its
    // anchored position, which must follow, or the box would jump back to where it was placed.
    const engine::Vec3 before = transform().localPosition();
    // If this moves the part from (10, 5) to (0, 0), the anchored position is shifted by (10, 5)
    // to bring it back.
    rt->SetSizeDelta(size);
    const engine::Vec3 after = transform().localPosition();
    if (before.x != after.x || before.y != after.y)
        rt->SetAnchoredPosition(rt->anchoredPosition() +
                                engine::Vec2{before.x - after.x, before.y - after.y});
}

void CanvasCatPartsPrefab::ResizeParent(float width, float height) {
    // With the default bounds, a text measuring 150 by 700 gets a box of 200 by 600.
    const float w = width < minWidth ? minWidth : width > maxWidth ? maxWidth : width;
    const float h = height < minHeight ? minHeight : height > maxHeight ? maxHeight : height;
    SetBoxSize({w, h});
    if (bc2D) bc2D->SetSize({w, h});
    // The layout element must agree with the box, or the layout group would work with the field's
    // old size.
    if (fieldSize) {
        fieldSize->preferredWidth = w;
        fieldSize->preferredHeight = h;
    }
}

void CanvasCatPartsPrefab::ResizeMaxParent() {
    const engine::Vec2 max{static_cast<float>(maxWidth), static_cast<float>(maxHeight)};
    SetBoxSize(max);
    if (fieldSize) {
        fieldSize->preferredWidth = max.x;
        fieldSize->preferredHeight = max.y;
    }
}

void CanvasCatPartsPrefab::UpdateData() {
    if (!inputField) return;
    // A text the storage refuses goes back to the stored one, so the cat shows what is kept;
    // the player's next edit is the retry.
    if (!StoreText(inputField->text()) && catParts)
        inputField->SetTextWithoutNotify(Blank(catParts->overText)
                                             ? std::string(CatInfo::OVER_TEXT_DEFAULT)
                                             : catParts->overText);
}

bool CanvasCatPartsPrefab::StoreText(const std::string& text) {
    // With no record there is nothing to refuse, so this counts as success. With no database the
    // text is kept in the record only.
    if (!catParts) return true;
    const std::string before = catParts->overText;
    catParts->overText = text;
    if (!dbManager) return true;
    // The whole record is written, so it must hold the new text before the call; the second
    // function undoes that when the store refuses.
    return StoreWriteGuard::Run(
        "the text", [&] { dbManager->UpdateCatParts(*catParts); },
        [&] { catParts->overText = before; });
}

}  // namespace game
