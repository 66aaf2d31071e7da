#include "game/browse/ItemContent.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/bg/Bg.h"
#include "game/cat/Cat.h"
#include "game/catalog/DBManager.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/SecretViews.h"
#include "game/popup/ViewKit.h"
#include "game/shell/StoreWriteGuard.h"

namespace game {

namespace {
std::string Localize(std::string_view key) {
    return engine::Localization::Instance().Get(key);
}
}  // namespace

void ItemContent::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->AddListener([this] { OnClickItem(); });
    if (!catPartsItem) return;
    if (imageItem) kit::SetPictureOrPlaceholder(imageItem, catPartsItem->spItemIcon);
    if (goAd) goAd->SetActive(catPartsItem->isAd && !catPartsItem->isGetAd);
    if (goNew) goNew->SetActive(catPartsItem->isNew);
    if (imageItemTheme) {
        const bool halloween = catPartsItem->catPartsItemTheme == CatPartsItemTheme::HALLOWEEN;
        imageItemTheme->SetSprite(catPartsItem->spItemTheme);
        imageItemTheme->gameObject().SetActive(halloween);
    }
}

void ItemContent::OnClickItem() {
    if (!catPartsItem || !catPartsItem->catPartsKind) return;
    const auto type = catPartsItem->catPartsKind->catPartsKindType;
    if (type == CatPartsKindType::Special) {
        if (catPartsItem->isPay)
            GetSecretViewController::ShowCatProduct(goMainCanvas, catPartsItem->productSeq);
        else
            GetSecretViewController::Show(goMainCanvas, catPartsItem->secretSeq);
        return;
    }
    if (catPartsItem->isAd && !catPartsItem->isGetAd) {
        OfferAdvert();
        return;
    }
    if (type == CatPartsKindType::Bg) {
        if (auto* bg = goBg ? goBg->GetComponent<Bg>() : nullptr) bg->AddCatParts(catPartsItem);
        return;
    }
    // A commit the storage refuses has already put the cat back as it was; the player is told
    // once and the next tap tries again.
    if (auto* cat = goCat ? goCat->GetComponent<Cat>() : nullptr)
        StoreWriteGuard::Run("the pick", [&] { cat->AddCatParts(catPartsItem); });
}

void ItemContent::OfferAdvert() {
    // The cell may be rebuilt away while the advert plays: the reward holds what it needs.
    const CatPartsItemPtr item = catPartsItem;
    engine::Weak<engine::GameObject> root(goMainCanvas);
    engine::Weak<AdsManager> ads(adsManager ? adsManager : AdsManager::Find(goMainCanvas));
    AlertViewOptions options;
    options.cancelButtonTitle = Localize("Texts.Cancel");
    options.cancelButtonDelegate = [] {};
    options.okButtonTitle = Localize("Texts.Ok");
    options.okButtonDelegate = [item, root, ads] {
        AdsManager* manager = ads.Get();
        if (!manager) {
            // No advert system on this screen: what a player sees when no advert is ready.
            AlertViewController::Show(root.Get(), Localize("Texts.LoadAd"));
            return;
        }
        manager->WatchVideoWithGetItem([item, root] { RewardItem(item, root.Get()); });
    };
    AlertViewController::Show(goMainCanvas, "", Localize("Texts.GetItemWatchAds"),
                              catPartsItem->spItemIcon, options);
}

void ItemContent::RewardItem(const CatPartsItemPtr& catPartsItem, engine::GameObject* parent) {
    if (!catPartsItem) return;
    // Recorded before the alert, so a run that ends while it shows keeps the item. The store
    // needs no scene: this holds also when the cell has gone while the advert played. Refused
    // by the storage, the item stays locked on screen as in the store and the player is told.
    if (!StoreWriteGuard::Run("the earned item",
                              [&] { DBManager().InsertGetAdItem(catPartsItem->seq); }))
        return;
    catPartsItem->isGetAd = true;
    AlertViewController::Show(parent, "", Localize("Texts.GotIt"), catPartsItem->spItemIcon,
                              nullptr);
}

}  // namespace game
