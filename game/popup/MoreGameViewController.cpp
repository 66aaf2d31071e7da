/*
 * Builds and runs the popup that lists other games as cards in a scrolling column. Build makes the
 * template with its texts and links; Show instantiates it and then calls Fill, which makes a cell
 * for each entry. A tap on a cell runs MoreGameContent::OpenLink, which asks through an alert
 * before it opens the link. The button and alert callbacks hold weak references to views and
 * cells, so they may outlive them. MoreGameViewContent holds back vertical scrolling until the
 * panel has finished growing.
 */
#include "game/popup/MoreGameViewController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/localization/Localization.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/PopupContent.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"
#include "platform/Services.h"

namespace game {

namespace {

// Fill hands these to each cell's LayoutElement; they match the 780 by 280 picture that Banner
// draws, so a card keeps its proportions.
constexpr float kCardWidth = 780, kCardHeight = 280;

// A banner of our own for each listed game: a soft gradient card with the game's colour and
// a paw mark.
Picture Banner(Rgba top, Rgba bottom, Rgba mark) {
    PanelLook look;
    look.width = 780;
    look.height = 280;
    look.radius = 44;
    look.top = top;
    look.bottom = bottom;
    auto base = PopupArt::Panel(look);
    // Panel returns a shared, cached picture, so the paws go onto a copy.
    auto img = std::make_shared<engine::PixelImage>(*base);
    // Paw prints walking across the card.
    const int steps[][3] = {{60, 150, 90}, {190, 60, 80},  {330, 140, 70},
                            {460, 50, 60}, {580, 130, 54}, {680, 50, 46}};
    for (const auto& st : steps) {
        auto paw = PopupArt::Paw(st[2], mark);
        for (int y = 0; y < paw->height; ++y) {
            for (int x = 0; x < paw->width; ++x) {
                const std::uint32_t p = paw->At(x, y);
                // Pixels whose low byte is above half replace the card's pixel without blending. A
                // mark with alpha 0 leaves the paw picture all zero, so nothing passes the test. A
                // step must fit inside the card: the last one ends at 680 + 46 = 726 of 780.
                if ((p & 0xff) > 0x80) img->Set(x + st[0], y + st[1], p);
            }
        }
    }
    return img;
}

engine::GameObject* Build(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::PopupRoot(parent, "MoreGameView", true);
    auto* c = root->AddComponent<MoreGameViewController>();
    // Plain cards (no paw prints): the name, icon and text go on top.
    c->androidImages = {Banner({255, 236, 214, 255}, {255, 214, 180, 255}, {255, 255, 255, 0}),
                        Banner({222, 240, 255, 255}, {190, 222, 250, 255}, {255, 255, 255, 0}),
                        Banner({228, 246, 222, 255}, {196, 232, 190, 255}, {255, 255, 255, 0})};
    // These lists run parallel to the links: index 0 is the same game in each of them.
    c->gameNames = {"Paw Bakery", "Sky Paws", "Meadow Cats"};
    c->gameIcons = {"UI/more_game_icon_1", "UI/more_game_icon_2", "UI/more_game_icon_3"};
    c->gameTextKeys = {"UI.MoreGame1Text", "UI.MoreGame2Text", "UI.MoreGame3Text"};
    c->androidLinks = {"https://purrlot.example.com/games/pawbakery",
                       "https://purrlot.example.com/games/skypaws",
                       "https://purrlot.example.com/games/meadowcats"};

    engine::GameObject* panel = kit::Card(root, {920, 1360});

    auto* title = kit::KeyLabel(panel, "Title", "UI.MoreGames", 60, kit::colors::Ink, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -100}, {580, 90});
    kit::FitOneLine(title, 60);

    auto* close = kit::CornerCloseButton(panel);

    engine::GameObject* list = kit::Node(panel, "List");
    auto& listRt = kit::Rect(list);
    // Stretched over the panel with margins: a 920 by 1360 panel leaves 820 by 930, with the title
    // above and the play button below.
    listRt.SetAnchors({0, 0}, {1, 1});
    listRt.SetOffsetMin({50, 250});
    listRt.SetOffsetMax({-50, -180});
    list->AddComponent<engine::RectMask>();
    kit::SolidImage(list, {1, 1, 1, 0.001f});  // catches drags between the cards
    auto* scroll = list->AddComponent<engine::ScrollRect>();

    engine::GameObject* items = kit::Node(list, "Content");
    auto& itemsRt = kit::Rect(items);
    // Hung from the list's top edge with the pivot there too, so the content grows downwards when
    // the fitter sets its height; the 100 below is only a starting value.
    itemsRt.SetAnchors({0, 1}, {1, 1});
    itemsRt.SetPivot({0.5f, 1});
    itemsRt.SetOffsetMin({0, -100});
    itemsRt.SetOffsetMax({0, 0});
    auto* layout = items->AddComponent<engine::VerticalLayoutGroup>();
    // With the padding, three cards need 3 * 280 + 2 * 30 + 20 = 920, just under the list's 930.
    layout->spacing = 30;
    layout->padding = {10, 10, 10, 10};
    layout->childForceExpandHeight = false;
    layout->childControlHeight = true;
    auto* fitter = items->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    scroll->SetContent(&itemsRt);
    c->content = items;

    auto* play = kit::MakeButton(panel, "PlayButton", kit::ButtonStyle::Primary, "", false);
    kit::Place(&play->gameObject(), {0.5f, 0}, {0, 130}, {480, 140});
    auto* playLabel =
        kit::KeyLabel(&play->gameObject(), "Label", "UI.Play", 52, kit::colors::White, true);
    kit::Fill(&playLabel->gameObject(), 28, 28, 6, 16);
    kit::FitOneLine(playLabel, 52);

    engine::Weak<MoreGameViewController> self(c);
    close->AddListener([self] {
        if (auto* v = self.Get()) v->Dismiss();
    });
    play->AddListener([self] {
        if (auto* v = self.Get()) v->ClickPlay();
    });
    auto* opener = panel->AddComponent<MoreGameViewContent>();
    opener->contentScrollRect = scroll;
    return root;
}

}  // namespace

void MoreGameViewController::RegisterPrefab() {
    // Runs on each Show that finds a world, so the test keeps the template from being registered
    // twice.
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, Build);
}

MoreGameViewController* MoreGameViewController::Show(engine::GameObject* parent) {
    auto* c = ShowPopup<MoreGameViewController>(PREFAB, parent, RegisterPrefab);
    // Fill clears nothing first, so calling it again on the same view would add every card a
    // second time.
    if (c) c->Fill();
    return c;
}

void MoreGameViewController::Fill() {
    if (!content) return;
    // From the last entry down: the list shows the newest game first.
    const size_t n = std::min(androidImages.size(), androidLinks.size());
    // Only indices with both a picture and a link count. The test reads k before lowering it: n =
    // 3 gives 2, 1, 0, and n = 0 skips the loop, where k >= 0 on an unsigned value would never
    // end.
    for (size_t k = n; k-- > 0;) {
        engine::GameObject* cell = kit::Node(content, "MoreGame" + std::to_string(k));
        auto* element = cell->AddComponent<engine::LayoutElement>();
        element->preferredHeight = kCardHeight;
        element->preferredWidth = kCardWidth;
        auto* cellContent = cell->AddComponent<MoreGameContent>();
        cellContent->controller = &gameObject();
        cellContent->image = androidImages[k];
        cellContent->link = androidLinks[k];
        cellContent->imagePanel = cell->AddComponent<engine::Image>();
        cellContent->imagePanel->SetPicture(androidImages[k]);
        // No looks are set here, so PushButton shows a press by tinting the image above instead of
        // swapping its picture.
        auto* button = cell->AddComponent<PushButton>();
        // The icon, name and text lists may be shorter than the links; the card then just lacks
        // that part.
        if (k < gameIcons.size()) {
            engine::GameObject* icon = kit::Node(cell, "Icon");
            kit::Place(icon, {0, 0.5f}, {140, 0}, {200, 200});
            auto* iconImage = icon->AddComponent<engine::Image>();
            engine::AssetCache* cache = engine::AssetCache::Current();
            kit::SetPictureOrPlaceholder(
                iconImage, cache ? cache->LoadSprite(gameIcons[k]) : engine::Sprite{});
            // Keeps the icon out of hit testing, so a tap on it goes to the card.
            iconImage->SetRaycastTarget(false);
        }
        if (k < gameNames.size()) {
            auto* name = kit::Label(cell, "Name", gameNames[k], 54, kit::colors::Ink, true,
                                    engine::Alignment::MiddleLeft);
            kit::Place(&name->gameObject(), {0, 0.5f}, {505, 88}, {470, 72});
            kit::FitOneLine(name, 54);
            name->SetRaycastTarget(false);
        }
        if (k < gameTextKeys.size()) {
            auto* text = kit::KeyLabel(cell, "Text", gameTextKeys[k], 32, kit::colors::SoftInk,
                                       false, engine::Alignment::UpperLeft);
            kit::Place(&text->gameObject(), {0, 0.5f}, {505, -38}, {470, 164});
            text->SetRaycastTarget(false);
        }
        engine::Weak<MoreGameContent> cellRef(cellContent);
        button->AddListener([cellRef] {
            if (auto* m = cellRef.Get()) m->OpenLink();
        });
    }
}

void MoreGameViewController::Dismiss() {
    engine::GameObject::Destroy(&gameObject());
}

void MoreGameContent::OpenLink() {
    auto& loc = engine::Localization::Instance();
    AlertViewOptions options;
    options.cancelButtonTitle = loc.Get("Texts.Cancel");
    options.cancelButtonDelegate = [] {};
    options.okButtonTitle = loc.Get("Texts.Ok");
    // Link and view are captured by value, not through this, because the alert may be answered
    // after the cell is gone. The view is needed only when Open returns false, as the parent of a
    // second alert.
    options.okButtonDelegate = [link = link, view = controller] {
        if (platform::Services::Get().Links().Open(link)) return;
        auto& l = engine::Localization::Instance();
        if (engine::GameObject* parent = view.Get())
            AlertViewController::Show(parent, l.Get("UI.LinkFailed"));
    };
    AlertViewController::Show(controller.Get(), loc.Get("Texts.MoreGameMessage"), options);
}

void MoreGameViewContent::Start() {
    if (contentScrollRect) contentScrollRect->vertical = false;
    engine::Weak<engine::ScrollRect> scroll(contentScrollRect);
    // Set before the base Start launches Grow, which calls it at the end; it replaces a callback
    // assigned earlier.
    onOpened = [scroll] {
        if (auto* s = scroll.Get()) s->vertical = true;
    };
    // Without this call the panel would stay at the zero scale that Awake gave it.
    PopupContent::Start();
}

}  // namespace game
