// The dress-up screen's commands: the kind shown first, clearing the selected kind, resetting
// the cat, the settings, more-games and notice popups, the more menu and its exit question.
#include <exception>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bg/Bg.h"
#include "game/browse/ItemScrollContent.h"
#include "game/browse/KindScrollContent.h"
#include "game/cat/Cat.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/FlashOverlay.h"
#include "game/popup/MoreGameViewController.h"
#include "game/popup/PushButton.h"
#include "game/popup/SecretGalleryViewController.h"
#include "game/popup/SecretViews.h"
#include "game/popup/ViewKit.h"
#include "game/shell/AppExit.h"
#include "game/shell/MainSceneFrame.h"
#include "game/shell/SettingViewController.h"
#include "game/shell/StoreWriteGuard.h"

namespace game {

namespace {

std::string Localize(std::string_view key) {
    return engine::Localization::Instance().Get(key);
}

// A screen button of the layout by name, made tappable; null when the layout has none.
engine::Button* ScreenButton(engine::GameObject* root, const char* name) {
    engine::GameObject* o = nullptr;
    // Buttons sit in the layer's columns.
    for (auto* column : root ? root->children() : std::vector<engine::GameObject*>{})
        if (!o) o = column->FindChild(name);
    if (!o) {
        engine::log::Errorf("The dress-up screen has no {}", name);
        return nullptr;
    }
    auto* b = o->GetComponent<engine::Button>();
    return b ? b : o->AddComponent<engine::Button>();
}

// The gift gallery of the more menu: the held gifts, or the empty-box message.
void OpenGiftGallery(engine::GameObject* root, DBManager* db) {
    if (!db || db->GetListUserSecret().empty()) {
        GetSecretViewController::Show(root, Localize("Texts.EmptyMyBox"));
        return;
    }
    SecretGalleryViewController::Show(root);
}

}  // namespace

void MainCanvas::WireDressing(MainSceneParts& frame) {
    // The second kind of the display order is the one shown first.
    try {
        std::vector<CatPartsKindPtr> kinds;
        if (dbManager) kinds = dbManager->GetListCatPartsKind();
        if (kinds.size() >= 2)
            selectedCatPartsKind = kinds[1];
        else if (!kinds.empty())
            selectedCatPartsKind = kinds[0];
        else
            engine::log::Error("The catalog has no kinds: the browsers stay empty");
    } catch (const std::exception& e) {
        engine::log::Errorf("The kinds could not be read: {}", e.what());
    }

    kindScrollContent =
        goKindScrollContent ? goKindScrollContent->GetComponent<KindScrollContent>() : nullptr;
    itemScrollContent =
        goItemScrollContent ? goItemScrollContent->GetComponent<ItemScrollContent>() : nullptr;
    if (itemScrollContent) itemScrollContent->catPartsKind = selectedCatPartsKind;

    if (goFlashOverlay) {
        flashOverlay = goFlashOverlay->GetComponent<FlashOverlay>();
        if (!flashOverlay) flashOverlay = goFlashOverlay->AddComponent<FlashOverlay>();
    }

    engine::GameObject* layer = frame.mainLayer;
    if (auto* b = ScreenButton(layer, "ButtonTrashKind"))
        b->AddListener([this] { TrashSelectedKind(); });
    if (auto* b = ScreenButton(layer, "ButtonReset"))
        b->AddListener([this] { ShowAlertViewInitializationMain(); });
    if (auto* b = ScreenButton(layer, "ButtonSetting"))
        b->AddListener([this] { ShowSettingView(); });
    if (auto* b = ScreenButton(layer, "ButtonMore")) b->AddListener([this] { ToggleMoreMenu(); });

    // The more menu: a card under the more button; a tap beside it closes it, as the back key.
    goPopupMore = frame.popupMore;
    if (!goPopupMore) return;
    engine::GameObject* catcher = kit::Node(goPopupMore, "Outside");
    kit::Fill(catcher);
    catcher->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.001f});
    catcher->AddComponent<engine::Button>()->AddListener([this] { ToggleMoreMenu(); });

    constexpr float kRowW = 460, kRowH = 120, kGap = 18;
    engine::GameObject* card = kit::Node(goPopupMore, "MoreMenu");
    auto& rt = kit::Rect(card);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({kRowW + 2 * kGap, 3 * kRowH + 4 * kGap});
    // Under the left column's third button (the more button).
    rt.SetAnchoredPosition({24, -(160 + 3 * (120 + 24))});
    kit::PanelImage(card, kit::CardLook(), 0.5f);
    struct Row {
        const char* name;
        const char* key;
        void (MainCanvas::*action)();
    };
    const Row rows[] = {{"ButtonMoreGame", "UI.MoreGames", &MainCanvas::ShowMoreGameView},
                        {"ButtonGiftGallery", "UI.MyBox", nullptr},
                        {"ButtonExit", "UI.Exit", &MainCanvas::ShowAlertViewExit}};
    for (int i = 0; i < 3; ++i) {
        PushButton* b =
            kit::MakeButton(card, rows[i].name, kit::ButtonStyle::Light, rows[i].key, true, 44);
        kit::Place(&b->gameObject(), {0.5f, 1},
                   {0, -(kGap + kRowH / 2 + static_cast<float>(i) * (kRowH + kGap))},
                   {kRowW, kRowH});
        auto action = rows[i].action;
        b->AddListener([this, action] {
            if (goPopupMore) goPopupMore->SetActive(false);
            if (action)
                (this->*action)();
            else
                OpenGiftGallery(&gameObject(), dbManager);
        });
    }
}

void MainCanvas::ToggleMoreMenu() {
    if (goPopupMore) goPopupMore->SetActive(!goPopupMore->activeSelf());
}

void MainCanvas::TrashSelectedKind() {
    if (!selectedCatPartsKind) return;
    if (selectedCatPartsKind->isNotDelete) {
        ShowAlertViewWithMessage(Localize("Texts.ItemNoDelete"));
        return;
    }
    const int seq = selectedCatPartsKind->seq;
    if (cat) {
        // A refusal stops the clearing: the player was told, and the next tap tries it whole.
        if (!cat->TrashSelectedCatPartsKind(seq)) return;
        // Clearing the text kind clears the free overlay texts with it.
        if (selectedCatPartsKind->catPartsKindType == CatPartsKindType::Text &&
            !cat->TrashSelectedCatPartsKind(static_cast<int>(CatPartsKindType::OverlayText)))
            return;
    }
    if (bg) bg->TrashSelectedCatPartsKind(seq);
}

void MainCanvas::ShowAlertViewInitializationMain() {
    AlertViewOptions options;
    options.cancelButtonTitle = Localize("Texts.Cancel");
    options.cancelButtonDelegate = [] {};
    options.okButtonTitle = Localize("Texts.Ok");
    engine::Weak<MainCanvas> self(this);
    options.okButtonDelegate = [self] {
        if (auto* m = self.Get()) m->InitializationMain();
    };
    AlertViewController::Show(&gameObject(), Localize("Texts.CatInitialize"), options);
}

void MainCanvas::InitializationMain() {
    if (!dbManager) return;
    // One commit: a run that ends here keeps the old main cat or the initial one, whole.
    if (!StoreWriteGuard::Run("the initial cat", [&] {
            dbManager->ReplaceCatPartsWithList(CatInfo::listInitCatPartsSubItem,
                                               CatInfo::MAIN_CAT_SLOT_SEQ);
        }))
        return;  // the stored cat and the screen are both as they were
    if (cat) cat->LoadCat();
    if (bg) bg->LoadCat();
}

void MainCanvas::ShowAlertViewWithMessage(const std::string& message) {
    AlertViewController::Show(&gameObject(), message);
}

void MainCanvas::ShowSettingView() {
    SettingViewController::Show(&gameObject());
}

void MainCanvas::ShowMoreGameView() {
    MoreGameViewController::Show(&gameObject());
}

void MainCanvas::ShowNoticeView() {
    if (!CatInfo::IS_NOTICE_OPEN) return;
    engine::Weak<MainCanvas> self(this);
    NoticeViewController::Show(&gameObject(), [self] {
        if (auto* m = self.Get(); m && m->kindScrollContent)
            m->kindScrollContent->SetKind(CatPartsKindType::Front);
    });
}

void MainCanvas::UpdateItemScrollContent() {
    if (itemScrollContent) itemScrollContent->CreateContent(0);
}

void MainCanvas::ShowAlertViewExit() {
    engine::Weak<MainCanvas> self(this);
    game::AppExit::Ask(&gameObject(), "Texts.ReallyAppClose", [self] {
        if (auto* m = self.Get()) m->AppExit();
    });
}

void MainCanvas::AppExit() {
    StartRoutine(game::AppExit::Run());
}

}  // namespace game
