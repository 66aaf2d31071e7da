// The save-slot layer's operations: paging, selecting, saving, loading and deleting all.
#include <cctype>
#include <charconv>

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "game/ads/AdsManager.h"
#include "game/bg/Bg.h"
#include "game/cat/Cat.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"
#include "game/shell/StoreWriteGuard.h"
#include "game/slots/CatSlot.h"

namespace game {

namespace {

constexpr int kSlotsPerPage = 3;

std::string Localize(std::string_view key) {
    return engine::Localization::Instance().Get(key);
}

AlertViewOptions CancelOk(std::function<void()> ok) {
    AlertViewOptions options;
    options.cancelButtonTitle = Localize("Texts.Cancel");
    options.okButtonTitle = Localize("Texts.Ok");
    options.okButtonDelegate = std::move(ok);
    return options;
}

}  // namespace

std::optional<int> MainCanvas::CatSlotPageOf(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = text.substr(!text.empty() && (negative || text.front() == '+'));
    if (digits.empty()) return std::nullopt;
    for (char ch : digits)
        if (ch < '0' || ch > '9') return std::nullopt;
    // Any length of digits is a whole number; past the last page it is the last page.
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool tooBig =
        ec == std::errc::result_out_of_range || end != digits.data() + digits.size();
    if (negative) return CatInfo::MIN_CAT_SLOT_PAGE;
    if (tooBig || value > CatInfo::MAX_CAT_SLOT_PAGE) return CatInfo::MAX_CAT_SLOT_PAGE;
    return std::max(value, CatInfo::MIN_CAT_SLOT_PAGE);
}

std::string MainCanvas::CatSlotPageFieldText(std::string_view text) {
    std::string out;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') out += ch;
        if (out.size() == 3) break;
    }
    return out;
}

void MainCanvas::InitCatSlots() {
    for (CatSlot* slot : {catSlot1, catSlot2, catSlot3}) {
        if (!slot) continue;
        slot->catSlotPage = CatInfo::INIT_CAT_SLOT_PAGE;
        slot->catSlotSeq = slot->position;
        slot->isSelected = false;
    }
    if (auto* field = goCatSlotPageInputField
                          ? goCatSlotPageInputField->GetComponent<engine::InputField>()
                          : nullptr)
        field->SetTextWithoutNotify("1");
    if (catSlot1) {
        selectedCatSlotSeq = catSlot1->catSlotSeq;
        catSlot1->isSelected = catSlot1->catSlotSeq == 1;
    }
}

void MainCanvas::OpenCatSlotLayer() {
    if (!goCatSlotLayer) return;
    for (CatSlot* slot : {catSlot1, catSlot2, catSlot3})
        if (slot) slot->Init();
    goCatSlotLayer->SetActive(true);
    if (goMainLayer) goMainLayer->SetActive(false);
}

void MainCanvas::CloseCatSlotLayer() {
    if (goMainLayer) goMainLayer->SetActive(true);
    if (goCatSlotLayer) goCatSlotLayer->SetActive(false);
}

void MainCanvas::InputCatSlotPage(const std::string& inputCatSlotPage) {
    const auto page = CatSlotPageOf(inputCatSlotPage);
    if (!page) return;  // not a number: page, cells and field stay as they are
    if (auto* field = goCatSlotPageInputField
                          ? goCatSlotPageInputField->GetComponent<engine::InputField>()
                          : nullptr)
        field->SetTextWithoutNotify(std::to_string(*page));
    for (CatSlot* slot : {catSlot1, catSlot2, catSlot3}) {
        if (!slot) continue;
        slot->catSlotPage = *page;
        slot->catSlotSeq = (*page - 1) * kSlotsPerPage + slot->position;
        // CreateCatSlot draws the thumbnail; drawing it a second time would read it twice.
        slot->CreateCatSlot();
        slot->SetSelect(selectedCatSlotSeq == slot->catSlotSeq);
    }
}

void MainCanvas::PrevCatSlotPage() {
    if (!catSlot1) return;
    const int page = catSlot1->catSlotPage <= CatInfo::MIN_CAT_SLOT_PAGE
                         ? CatInfo::MAX_CAT_SLOT_PAGE
                         : catSlot1->catSlotPage - 1;
    InputCatSlotPage(std::to_string(page));
}

void MainCanvas::NextCatSlotPage() {
    if (!catSlot1) return;
    const int page = catSlot1->catSlotPage + 1 > CatInfo::MAX_CAT_SLOT_PAGE
                         ? CatInfo::MIN_CAT_SLOT_PAGE
                         : catSlot1->catSlotPage + 1;
    InputCatSlotPage(std::to_string(page));
}

void MainCanvas::SelectCatSlot(engine::GameObject* go) {
    CatSlot* chosen = go ? go->GetComponent<CatSlot>() : nullptr;
    if (!chosen) return;
    for (CatSlot* slot : {catSlot1, catSlot2, catSlot3})
        if (slot) slot->SetSelect(false);
    selectedCatSlotSeq = chosen->catSlotSeq;
    chosen->SetSelect(true);
}

void MainCanvas::ShowAlertViewSaveCatSlot() {
    if (!dbManager) return;
    engine::Weak<MainCanvas> self(this);
    auto save = [self] {
        MainCanvas* m = self.Get();
        if (!m) return;
        // The interstitial is offered and never waited for.
        if (AdsManager* ads = AdsManager::Find(&m->gameObject())) ads->WatchAdWithSaveSlot();
        m->SaveCatSlot();
    };
    if (dbManager->GetListWearCatPartsWithCatSlotSeq(selectedCatSlotSeq).empty()) {
        save();
        return;
    }
    AlertViewController::Show(&gameObject(), Localize("Texts.CatSlotReallySave"), CancelOk(save));
}

void MainCanvas::SaveCatSlot() {
    if (!dbManager || !cat || !bg) return;
    cat->SettlePick();  // the slot gets the cat the store holds
    // Emptying the slot and writing the cat and its background is one commit, so a slot never
    // holds half a cat or nothing after a failed or killed save.
    // Storage that refuses the save leaves the slot as it was; the player is told once and
    // the next Save tries again.
    if (!StoreWriteGuard::Run("saving the slot", [&] {
            dbManager->SaveCatSlotWithGo(selectedCatSlotSeq, {cat, bg});
        }))
        return;
    for (CatSlot* slot : {catSlot1, catSlot2, catSlot3}) {
        if (slot && slot->catSlotSeq == selectedCatSlotSeq) {
            slot->RefreshCatSlot();
            break;
        }
    }
}

void MainCanvas::LoadCatSlot() {
    if (!dbManager) return;
    if (dbManager->GetListWearCatPartsWithCatSlotSeq(selectedCatSlotSeq).empty()) return;
    if (!StoreWriteGuard::Run("loading the slot",
                              [&] { dbManager->LoadCatParts(selectedCatSlotSeq); }))
        return;  // the main cat is as it was, on screen and stored
    if (cat) cat->LoadCat();
    if (bg) bg->LoadCat();
}

void MainCanvas::ShowAlertViewDeleteAllCatSlot() {
    engine::Weak<MainCanvas> self(this);
    AlertViewController::Show(&gameObject(), Localize("Texts.ItemAllDelete"), CancelOk([self] {
        if (MainCanvas* m = self.Get()) m->DeleteAllCatSlot();
    }));
}

void MainCanvas::DeleteAllCatSlot() {
    if (!dbManager) return;
    if (!StoreWriteGuard::Run("emptying the slots",
                              [&] { dbManager->DeleteAllCatPartsOnCatSlot(); }))
        return;
    for (CatSlot* slot : {catSlot1, catSlot2, catSlot3})
        if (slot) slot->RefreshCatSlot();
}

}  // namespace game
