// The dress-up screen's secret gift popups and the adverts of its start.
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdController.h"
#include "game/ads/AdsManager.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/SecretGalleryViewController.h"
#include "game/popup/SecretViews.h"

namespace game {

// A gift is granted at once when enough adverts have been viewed; otherwise the popup opens. With
// viewCount 3, an adViewCount of 3 grants it and 2 shows the popup. A viewCount of 0 never grants,
// however many were viewed.
void MainCanvas::ShowSecretView(AdController* adController) {
    if (!adController) return;
    const int v = adController->nextSecret.viewCount;
    if (v != 0 && adController->adViewCount >= v) {
        adController->GetSecret(&gameObject());
        if (onSecretGranted) onSecretGranted();
        return;
    }
    SecretViewOptions options;
    engine::Weak<MainCanvas> self(this);
    options.secretGalleryButtonDelegate = [self] {
        if (MainCanvas* m = self.Get()) m->ShowSecretGalleryView();
    };
    SecretViewController::Show(&gameObject(), std::move(options));
}

void MainCanvas::ShowSecretGalleryView() {
    // Used when the screen has no manager of its own. It lives only for this call, so nothing may
    // keep a pointer to it.
    DBManager own;
    DBManager& db = dbManager ? *dbManager : own;
    if (db.GetListUserSecret().empty()) {
        GetSecretViewController::Show(&gameObject(),
                                      engine::Localization::Instance().Get("Texts.EmptyMyBox"));
        return;
    }
    SecretGalleryViewController::Show(&gameObject());
}

// Meant for once per screen start: each call may add one to the open count through
// CheckReviewPrompt, which would bring the prompts earlier. The manager found here stays in the
// field, so a later call skips the search.
void MainCanvas::StartAdvertsAndReview() {
    if (!adsManager) adsManager = AdsManager::Find(&gameObject());
    if (adsManager) adsManager->WatchAdWithAppStart();
    CheckReviewPrompt();
}

}  // namespace game
