/*
 * Wires the kind strip and the item grid onto nodes the screen controller already holds. Each view
 * gets a clip mask, a scroll rect and a scroll component; each content node gets a layout group, a
 * size fitter and the component that fills it. The item side is built first because the kind side
 * keeps a pointer to it, along which a kind pick later travels. No cells are made here: the two
 * content components create them from the registered templates.
 */
#include "game/browse/BrowseLayout.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/browse/ItemScroll.h"
#include "game/browse/ItemScrollContent.h"
#include "game/browse/KindScroll.h"
#include "game/browse/KindScrollContent.h"
#include "game/dressup/DBManagerComponent.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/ViewKit.h"
#include "game/ui/UIInfo.h"

namespace game {

// All four nodes are checked before any component is added, so a missing one leaves the panel as
// it was instead of half built. Call it once per canvas, since nothing here looks for components
// added earlier.
void BrowseLayout::BuildOn(engine::World&, MainCanvas& main) {
    BrowseTemplates::Register();
    engine::GameObject* root = &main.gameObject();
    engine::GameObject* kindContent = main.goKindScrollContent;
    engine::GameObject* itemView = main.goItemScrollView;
    engine::GameObject* itemContent = main.goItemScrollContent;
    engine::GameObject* kindView = kindContent ? kindContent->parent() : nullptr;
    if (!kindContent || !kindView || !itemView || !itemContent) {
        engine::log::Error("The bottom panel has no kind or item list: no browsers");
        return;
    }
    const float pad = UIInfo::PADDING, gap = UIInfo::SPACING;
    const float cell = UIInfo::GetItemScrollChildWidth();

    kindView->AddComponent<engine::RectMask>();
    auto* kindScroll = kindView->AddComponent<engine::ScrollRect>();
    kindScroll->horizontal = true;
    kindScroll->vertical = false;
    kindScroll->SetContent(kindContent->rectTransform());
    kindView->AddComponent<KindScroll>();
    auto* row = kindContent->AddComponent<engine::HorizontalLayoutGroup>();
    row->padding = {pad, pad, pad, pad};
    row->spacing = gap;
    // The row only places its children. Each kind cell keeps the square size that CellRoot gave
    // it.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = engine::Alignment::MiddleLeft;
    // The content grows with its cells, so the scroll rect knows how far it can move sideways. The
    // height is left alone.
    kindContent->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;

    itemView->AddComponent<engine::RectMask>();
    auto* itemScroll = itemView->AddComponent<engine::ScrollRect>();
    itemScroll->SetContent(itemContent->rectTransform());
    itemView->AddComponent<ItemScroll>();
    auto* grid = itemContent->AddComponent<engine::GridLayoutGroup>();
    grid->padding = {pad, pad, pad, pad};
    grid->spacing = {gap, gap};
    grid->cellSize = {cell, cell};
    grid->columnCount = UIInfo::GetItemColumnCount();
    itemContent->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;

    // The notice hangs under the view, not the content, because every rebuild of the grid destroys
    // all children of the content. It starts hidden and CreateContent switches it.
    engine::GameObject* empty = kit::Node(itemView, "EmptyItem");
    kit::Fill(empty);
    kit::KeyLabel(empty, "Text", "UI.Empty", 48, kit::colors::SoftInk);
    empty->SetActive(false);

    DBManager* db = DBManagerComponent::Find(root);
    auto* items = itemContent->AddComponent<ItemScrollContent>();
    items->goMainCanvas = root;
    items->goCat = main.goCat;
    items->goBg = main.goBg;
    items->goDBManager = root;
    items->dbManager = db;
    items->goEmptyItem = empty;
    items->adsManager = AdsManager::Find(root);
    items->goItemScroll = itemView;

    auto* kinds = kindContent->AddComponent<KindScrollContent>();
    kinds->dbManager = db;
    kinds->mainCanvas = &main;
    kinds->itemScrollContent = items;
}

}  // namespace game
