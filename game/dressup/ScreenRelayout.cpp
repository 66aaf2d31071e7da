/*
 * Compares the view size with the last one laid out on each update and, when it differs, resizes
 * the dress-up screen in place. The order matters: the canvas metrics in UIInfo come first, since
 * the row, cell and column sizes are computed from them. Then the rectangles are set and the
 * canvas updated, and only after that do the cat, can, panel, background, thumbnails, banners and
 * gallery pages adjust themselves. The screen's objects are reached through main, which must be
 * set for anything to be laid out.
 */
#include "game/dressup/ScreenRelayout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/ads/BannerAdCanvas.h"
#include "game/bg/Bg.h"
#include "game/browse/KindContent.h"
#include "game/cat/Cat.h"
#include "game/cat/Trash.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/Bottom.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/SecretGalleryViewController.h"
#include "game/slots/CatSlot.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {

void SetSize(engine::GameObject* o, engine::Vec2 sizeDelta) {
    if (auto* rt = o ? o->rectTransform() : nullptr) rt->SetSizeDelta(sizeDelta);
}

}  // namespace

// The three cells share one size and are centred as a group, with one padding between them. For
// example, with a padding of 10, a canvas width of 1000 and itemH 520, cellH is 400 and cellW is
// the smaller of 320 and 304. The left margin is then (1000 - 912 - 20) / 2 = 34, and the cells
// start at 34, 348 and 662. The y offset is negative because the cells hang down from the top
// edge.
ScreenRelayout::Box ScreenRelayout::SlotCell(int i, float itemH) {
    const float pad = UIInfo::PADDING;
    const float cellH = itemH - 3 * pad - 90;
    const float cellW = std::min((UIInfo::canvasWidth - 4 * pad) / 3, cellH * 0.76f);
    const float left = (UIInfo::canvasWidth - 3 * cellW - 2 * pad) / 2;
    return {{left + static_cast<float>(i) * (cellW + pad), -pad}, {cellW, cellH}};
}

void ScreenRelayout::Update() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // A view without area is skipped and not recorded, so the old layout stays until a real size
    // returns.
    if (w <= 0 || h <= 0 || (w == laidOutWidth && h == laidOutHeight)) return;
    Relayout();
}

void ScreenRelayout::Relayout() {
    // Recorded before the check below, so Update does not call again for the same size even when
    // that check returns early.
    laidOutWidth = engine::Screen::width();
    laidOutHeight = engine::Screen::height();
    auto* canvas = GetComponent<engine::Canvas>();
    if (!main || !canvas) return;
    // Taken before SetCanvasMetrics runs, because the cat needs the old text scale to convert what
    // it already shows.
    const float previousTextScale = UIInfo::worldSpaceCanvasScale;

    // The metrics first, as the screen took them when it was built.
    canvas->FitScreen(laidOutWidth, laidOutHeight);
    const engine::Vec2 size = canvas->size();
    const engine::Vec2 reference = canvas->referenceResolution();
    UIInfo::SetCanvasMetrics(reference.x, reference.y, size.x, size.y, transform().localScale().x);
    DBManager::Env().textCanvasScale = UIInfo::worldSpaceCanvasScale;

    // The panel's rows, measured on the open panel as when the screen was built; its slide
    // state is put back below.
    const float kindH = UIInfo::GetKindScrollHeight();
    const float itemH = UIInfo::GetItemScrollHeight();
    const float cell = UIInfo::GetItemScrollChildWidth();
    if (auto* rt = main->goBottom ? main->goBottom->rectTransform() : nullptr) {
        rt->SetSizeDelta({0, kindH + itemH});
        rt->SetAnchoredPosition({0, 0});
    }
    SetSize(main->goItemScrollView, {0, itemH});
    SetSize(kindBg, {-static_cast<float>(UIInfo::PADDING), kindH - 10});
    SetSize(kindView, {0, kindH});
    if (engine::GameObject* kinds = main->goKindScrollContent) {
        // Only the height follows the canvas here; the strip's present width is kept.
        if (auto* rt = kinds->rectTransform()) rt->SetSizeDelta({rt->sizeDelta().x, kindH});
        for (engine::GameObject* k : kinds->children())
            if (k->GetComponent<KindContent>()) SetSize(k, {cell, cell});
    }
    if (main->goItemScrollContent)
        if (auto* grid = main->goItemScrollContent->GetComponent<engine::GridLayoutGroup>()) {
            // Cell size and column count both come from the new metrics and must change together,
            // or the rows would no longer fit the width.
            grid->cellSize = {cell, cell};
            grid->columnCount = UIInfo::GetItemColumnCount();
        }

    SetSize(slotPanel, {0, itemH});
    engine::GameObject* slotCells[] = {main->goCatSlotContent1, main->goCatSlotContent2,
                                       main->goCatSlotContent3};
    for (int i = 0; i < 3; ++i) {
        auto* rt = slotCells[i] ? slotCells[i]->rectTransform() : nullptr;
        if (!rt) continue;
        const Box box = SlotCell(i, itemH);
        rt->SetAnchoredPosition(box.position);
        rt->SetSizeDelta(box.size);
    }
    canvas->UpdateLayout();

    main->WireScreen();
    if (main->cat) main->cat->Relayout(previousTextScale);
    if (main->trash) main->trash->Relayout();
    if (main->bottom) main->bottom->Relayout();
    if (main->bg) main->bg->Relayout();
    // Thumbnails drawn on the slot layer (shown now or before) are drawn again at the cells' new
    // size; the layer does not draw them again when it opens.
    for (engine::GameObject* c : slotCells)
        if (auto* slot = c ? c->GetComponent<CatSlot>() : nullptr; slot && slot->initialized())
            slot->CreateCatSlot();
    for (auto* banner : gameObject().GetComponentsInChildren<BannerAdCanvas>(true))
        banner->Refresh();
    // A second pass, since the parts, thumbnails and banners above may have changed after the
    // first one. It comes before the pagers, which depend on the canvas width.
    canvas->UpdateLayout();
    // An open gift gallery: its pages are a canvas width apart.
    for (auto* pager : gameObject().GetComponentsInChildren<SwipePager>()) pager->Relayout();
    engine::log::Infof("The dress-up screen is laid out for {}x{} (canvas {:.0f}x{:.0f})",
                       laidOutWidth, laidOutHeight, size.x, size.y);
}

}  // namespace game
