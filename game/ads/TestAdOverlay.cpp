/*
 * Mirrors the desktop advertising SDK's current adverts on a canvas laid over the game. The nodes
 * are built once and hidden; from then on each Update asks the SDK what is showing and switches,
 * sizes and labels them to match. Taps go the other way: they only tell the SDK, and the picture
 * changes when a later Update sees the SDK's new state. Without a desktop SDK both nodes stay
 * hidden.
 */
#include "game/ads/TestAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/popup/PushButton.h"
#include "game/popup/ViewKit.h"
#include "platform/Services.h"

namespace game {

namespace {

using platform::AdFormat;

// Gives an empty sprite when no asset cache is current, and leaves SetPictureOrPlaceholder to deal
// with it.
engine::Sprite Picture(const char* asset) {
    auto* cache = engine::AssetCache::Current();
    return cache ? cache->LoadSprite(asset) : engine::Sprite{};
}

platform::DesktopAdvertisingSdk* DesktopSdk() {
    return platform::Services::Get().DesktopAds();
}

}  // namespace

TestAdOverlay* TestAdOverlay::Create(engine::World& world) {
    engine::GameObject* root = world.Create("TestAdLayer");
    root->SetTag(kit::ADVERT_LAYER_TAG);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    canvas->FitScreen(engine::Screen::width(), engine::Screen::height());
    return root->AddComponent<TestAdOverlay>();
}

void TestAdOverlay::Awake() {
    Build();
}

void TestAdOverlay::Build() {
    // The banner: the standard strip; its picture says it is a test advert.
    goBanner = kit::Node(&gameObject(), "TestAdBanner");
    auto& brt = kit::Rect(goBanner);
    // Anchor and pivot both sit at the top centre, so the size set in Update grows the strip down
    // from the screen's edge and evenly to both sides.
    brt.SetAnchors({0.5f, 1}, {0.5f, 1});
    brt.SetPivot({0.5f, 1});
    auto* strip = goBanner->AddComponent<engine::Image>();
    kit::SetPictureOrPlaceholder(strip, Picture("UI/test_ad_banner"));
    goBanner->SetActive(false);

    // The full-screen advert: opaque, so nothing of the game can be tapped through it.
    goFullScreen = kit::Node(&gameObject(), "TestAdFullScreen");
    kit::Fill(goFullScreen);
    kit::SolidImage(goFullScreen, {0.16f, 0.11f, 0.14f, 1});
    // Our own test-advert art in the middle, the words around it on the dark ground.
    title_ = kit::Label(goFullScreen, "TestAdTitle", "Test advert", 64, kit::colors::White, true);
    kit::Place(&title_->gameObject(), {0.5f, 1}, {0, -150}, {700, 100});
    engine::GameObject* card = kit::Node(goFullScreen, "TestAdCard");
    kit::Place(card, {0.5f, 0.5f}, {0, 20}, {740, 1151});
    card_ = card->AddComponent<engine::Image>();
    auto* clickArea = card->AddComponent<PushButton>();
    // The SDK is looked up at tap time rather than captured, so the listener holds no pointer that
    // could outlive it.
    clickArea->AddListener([] {
        if (auto* sdk = DesktopSdk()) sdk->ClickFullScreen();
    });
    countdown_ = kit::Label(goFullScreen, "TestAdCountdown", "", 52, kit::colors::Selected, true);
    kit::Place(&countdown_->gameObject(), {0.5f, 0}, {0, 250}, {960, 80});
    body_ = kit::Label(goFullScreen, "TestAdBody", "", 36, {1, 1, 1, 0.85f});
    kit::Place(&body_->gameObject(), {0.5f, 0}, {0, 150}, {960, 100});
    body_->SetWrap(true);
    PushButton* close = kit::CornerCloseButton(goFullScreen);
    close->gameObject().SetName("AdCloseButton");
    kit::Place(&close->gameObject(), {1, 1}, {-90, -150}, {112, 112});
    close->AddListener([] {
        if (auto* sdk = DesktopSdk()) sdk->CloseFullScreen();
    });
    goFullScreen->SetActive(false);
}

void TestAdOverlay::ShowFullScreen(int format) {
    // cardLoaded_ is set after the first attempt whatever it gave, so the large picture is asked
    // for once per overlay.
    if (!cardLoaded_ && card_) {
        kit::SetPictureOrPlaceholder(card_, Picture("UI/test_ad_card"));
        cardLoaded_ = true;
    }
    switch (static_cast<AdFormat>(format)) {
        case AdFormat::Rewarded:
            title_->SetText("Rewarded test advert");
            body_->SetText("Watch to the end to earn the reward. Closing early earns nothing.");
            break;
        case AdFormat::AppOpen:
            title_->SetText("Welcome back!");
            body_->SetText(
                "An app-open test advert, shown on your return. Close it to go on playing.");
            break;
        default:
            title_->SetText("Test advert");
            body_->SetText("An interstitial test advert. Close it to go on playing.");
            break;
    }
}

void TestAdOverlay::Update() {
    auto* sdk = DesktopSdk();
    const auto banner = sdk ? sdk->Banner() : std::nullopt;
    if (banner) {
        // The banner's density-independent size in this canvas's units.
        auto* canvas = GetComponent<engine::Canvas>();
        const engine::Vec2 size = canvas ? canvas->size() : engine::Vec2{1080, 1920};
        // GetBannerHeight gives the banner's 50 units of height in canvas units, so dividing by 50
        // leaves the canvas units for one. At a height of 150 that is 3, and a 320 by 50 banner
        // becomes 960 by 150.
        const float unit = AdsManager::GetBannerHeight(size) / AdsManager::bannerAdSize.height;
        kit::Rect(goBanner).SetSizeDelta({unit * static_cast<float>(banner->size.width),
                                          unit * static_cast<float>(banner->size.height)});
    }
    if (goBanner->activeSelf() != banner.has_value()) goBanner->SetActive(banner.has_value());

    const auto full = sdk ? sdk->FullScreen() : std::nullopt;
    if (!full) {
        if (goFullScreen->activeSelf()) goFullScreen->SetActive(false);
        // With no format remembered, the next advert fills in its words afresh.
        shownFormat_ = -1;
        return;
    }
    // Two adverts of the same format can follow each other between two updates; the differing
    // start time still marks the second as new.
    if (!goFullScreen->activeSelf() || shownAt_ != full->shownAt ||
        shownFormat_ != static_cast<int>(full->format)) {
        shownFormat_ = static_cast<int>(full->format);
        shownAt_ = full->shownAt;
        ShowFullScreen(shownFormat_);
        goFullScreen->SetActive(true);
    }
    if (full->format != AdFormat::Rewarded) {
        countdown_->SetText("");
    } else if (full->rewardEarned) {
        countdown_->SetText("Reward earned!");
    } else {
        // Rounded up and held at 1 or more: 4.2 seconds left reads 5, and once the time is up it
        // reads 1 until the SDK reports the reward, rather than 0 or a negative number.
        const double left =
            full->watchSeconds - (engine::Clock::Current().unscaledTime() - full->shownAt);
        const int seconds = std::max(1, static_cast<int>(std::ceil(left)));
        countdown_->SetText("Reward in " + std::to_string(seconds) + " s");
    }
}

}  // namespace game
