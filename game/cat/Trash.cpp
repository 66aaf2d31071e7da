#include "game/cat/Trash.h"

#include <string>

#include "engine/render/AssetCache.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Slide.h"
#include "game/ui/UIInfo.h"

namespace game {

void Trash::Start() {
    SetUp();
}

// Also run by the first call that needs the can, should a drag come before the can's start.
void Trash::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    sr = GetComponent<engine::SpriteRenderer>();
    if (!sr) sr = gameObject().AddComponent<engine::SpriteRenderer>();
    if (auto* cache = engine::AssetCache::Current()) {
        // The can stands on its place: its pictures hang from their bottom edge.
        spriteN = cache->LoadSprite(std::string(PICTURE_N), 0.5f, 0.0f);
        spriteS = cache->LoadSprite(std::string(PICTURE_S), 0.5f, 0.0f);
    }
    sr->SetSprite(spriteN);
    SetAlpha(0);

    PlaceOnCanvas();
    transform().SetPosition(startPosition);
}

// The can's size and its two places follow the canvas and the camera of the moment.
void Trash::PlaceOnCanvas() {
    const float s = UIInfo::canvasHeight > 0 ? UIInfo::resolutionY / UIInfo::canvasHeight : 1;
    const auto scale = transform().localScale();
    transform().SetLocalScale({s, s, scale.z});
    const engine::Camera* camera = engine::Camera::main();
    const float h = camera ? camera->orthographicSize() : 0;
    const float z = transform().position().z;
    startPosition = {0, UIInfo::trashMoveY - h, z};
    endPosition = {0, startPosition.y - UIInfo::trashMoveY, z};
}

void Trash::Relayout() {
    if (!setUp_) return;  // SetUp reads the canvas when the can starts
    PlaceOnCanvas();
    // A slide in progress ends on its new place; Update then reports its end as usual.
    CheckFullScreenTrash();
}

void Trash::SetAlpha(float alpha) {
    color.a = alpha;
    if (sr) sr->SetColor(color);
}

void Trash::ShowTrash() {
    SetUp();
    sr->SetSprite(spriteN);
    SetAlpha(1);
}

void Trash::HideTrash() {
    SetUp();
    SetAlpha(0);
    sr->SetSprite(spriteN);
}

bool Trash::CheckTrash(float touchX, float touchY) {
    SetUp();
    const auto b = sr->WorldBounds();
    const bool inside =
        b && touchX >= b->x && touchX <= b->x + b->w && touchY >= b->y && touchY <= b->y + b->h;
    sr->SetSprite(inside ? spriteS : spriteN);
    return inside;
}

void Trash::ToggleTrash(EndTrashAnim callback) {
    endTrashAnim = std::move(callback);
    UIInfo::isEndTrashAnim = false;
}

void Trash::FullScreenTrash() {
    SetUp();
    transform().SetPosition(endPosition);
}

void Trash::CheckFullScreenTrash() {
    SetUp();
    transform().SetPosition(UIInfo::isBottomOpen ? startPosition : endPosition);
}

void Trash::Update() {
    if (UIInfo::isEndTrashAnim) {
        if (endTrashAnim) {
            auto callback = std::move(endTrashAnim);
            endTrashAnim = nullptr;
            callback();
        }
        return;
    }
    const bool open = UIInfo::isBottomOpen;
    const float v = SlideSpeed(UIInfo::GetCanvasSpeed(UIInfo::bottomOpenSpeed), UIInfo::trashMoveY,
                               UIInfo::bottomMoveY);
    const auto step = Slide(transform().position(), open ? startPosition : endPosition, v, open);
    transform().SetPosition(step.position);
    if (step.arrived) UIInfo::isEndTrashAnim = true;
}

}  // namespace game
