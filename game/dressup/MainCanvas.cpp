/*
 * Works out how far the cat, the bottom panel and the trash can travel, then turns the layout's
 * objects into the components the controller works with. The distances go into UIInfo's shared
 * statics rather than into members. WireScreen therefore has to run after the layout has set the
 * object pointers and before the cat starts.
 */
#include "game/dressup/MainCanvas.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/bg/Bg.h"
#include "game/cat/Cat.h"
#include "game/dressup/DBManagerComponent.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {
float RectHeight(const engine::GameObject* o) {
    auto* rt = o ? o->rectTransform() : nullptr;
    return rt ? rt->size().y : 0;
}
}  // namespace

void MainCanvas::WireScreen() {
    UIInfo::catMoveY = UIInfo::GetCatMoveY();
    UIInfo::bottomMoveY = (RectHeight(goKindScrollContent) + RectHeight(goItemScrollView) - 14) *
                          UIInfo::canvasResizeScaleY;

    if (!mainCamera) mainCamera = engine::Camera::main();
    auto* canvas = GetComponent<engine::Canvas>();
    if (mainCamera && canvas && goKindScrollContent) {
        const auto screen = canvas->WorldToScreen(goKindScrollContent->transform().position());
        // For a camera at y 0 this is a height above the view's bottom edge: half-height 9.6 and a
        // point at y -5 give 4.6.
        UIInfo::trashMoveY =
            mainCamera->orthographicSize() + mainCamera->ScreenToWorldPoint(screen).y;
    } else {
        engine::log::Error(
            "The dress-up screen has no camera or kind list: the trash can stays down");
    }

    dbManager = DBManagerComponent::Find(&gameObject());
    cat = goCat ? goCat->GetComponent<Cat>() : nullptr;
    bg = goBg ? goBg->GetComponent<Bg>() : nullptr;
    if (cat) cat->mainCanvas = this;
}

}  // namespace game
