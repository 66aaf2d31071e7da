/*
 * Takes the player from the opening animation to the main scene. Start sets two things going side
 * by side, the preparation of the store and the Opening routine, and OnDatabaseAnswer runs once
 * both are done, whichever ends last. A good answer leads through the start notices, consent and
 * adverts to MoveMain; a bad one leads to a question whose retry prepares the store again. The
 * callbacks of these steps hold the screen weakly and do nothing more to it once it is gone.
 * catInfoStarted_ and storeAnswer_ carry the state between the two sides.
 */
#include "game/shell/IntroCanvas.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Canvas.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/ConsentViewController.h"
#include "game/popup/LoadingViewController.h"
#include "game/popup/MoreGameViewController.h"
#include "game/shell/AppExit.h"
#include "game/shell/ConsentForm.h"
#include "game/shell/GameManager.h"
#include "game/shell/KeyManager.h"
#include "game/shell/LanguageChoice.h"
#include "game/shell/SoundManager.h"
#include "game/shell/StartPictures.h"
#include "game/shell/StoreStart.h"
#include "game/ui/UIInfo.h"
#include "platform/Services.h"

namespace game {

namespace {

// Gives null when there is no current asset cache; InitCatInfo passes that null on to CatInfo.
SpriteAtlasPtr LoadAtlas(const char* path) {
    engine::AssetCache* cache = engine::AssetCache::Current();
    if (!cache) return nullptr;
    return cache->LoadAtlas(path);
}

}  // namespace

IntroCanvas::IntroCanvas() = default;
IntroCanvas::~IntroCanvas() = default;

void IntroCanvas::Awake() {
    // The metrics come from this screen's canvas, fitted to the screen now rather than at the
    // end of the first frame.
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) {
        engine::log::Error("IntroCanvas: no canvas on the intro screen root");
        return;
    }
    if (engine::Engine* e = engine::Engine::Current()) {
        canvas->FitScreen(e->screenWidth(), e->screenHeight());
    }
    const engine::Vec2 reference = canvas->referenceResolution();
    const engine::Vec2 size = canvas->size();
    UIInfo::SetCanvasMetrics(reference.x, reference.y, size.x, size.y, transform().localScale().x);
}

void IntroCanvas::Start() {
    // A manager that was set beforehand is kept.
    if (!dbManager) dbManager = std::make_shared<DBManager>();
    // The atlases are decoded while the opening plays, so loading them later only uploads.
    if (engine::AssetCache* cache = engine::AssetCache::Current())
        for (const char* atlas : {ATLAS_KIND, ATLAS_ITEM, ATLAS_ITEM_THEME}) cache->Prefetch(atlas);
    // So is the store, and the pictures the dress-up screen is built with.
    PrepareDatabase();
    StartPictures::Prefetch();

    const platform::SystemLanguage device = platform::Services::Get().Locale().Language();
    const std::string language = LanguageChoice::ChooseAndStore(device);
    engine::log::Infof("language: {} (device {})", language,
                       platform::Services::Get().Locale().Tag());
    // The table and the language are set before the opening starts, because the alerts of the
    // later steps look their texts up at the moment they are shown.
    auto& loc = engine::Localization::Instance();
    loc.LoadAsset("Localization");
    loc.SetLanguage(language);

    if (SoundManager* sound = SoundManager::Instance()) sound->Init([] {});

    // The desktop's consent form is one of this screen's popups.
    InstallConsentForm(&gameObject());

    StartRoutine(Opening());
}

// openingRunning_ is also the skip signal: Update lowers it, and the loop ends when the routine
// next resumes. Both ways out go through the same closing steps below.
engine::Routine IntroCanvas::Opening() {
    openingRunning_ = true;
    engine::Weak<IntroCanvas> self(this);
    const double start = engine::Time::time();
    while (openingRunning_) {
        const float t = static_cast<float>((engine::Time::time() - start) / OPENING_SECONDS);
        if (engine::GameObject* title = goOpening.Get()) {
            // The title finishes growing before the opening ends: t * 1.6 reaches 1 at t = 0.625
            // and is capped there. OutBack overshoots full size and then settles.
            const float s = engine::Evaluate(engine::Ease::OutBack, std::min(t * 1.6f, 1.0f));
            title->transform().SetLocalScale({s, s, 1});
        }
        if (t >= 1) break;
        co_await engine::WaitForNextFrame();
    }
    // A skip can stop the loop in mid-growth, so the final scale is set outright.
    if (engine::GameObject* title = goOpening.Get()) title->transform().SetLocalScale({1, 1, 1});
    if (engine::GameObject* hint = goTapHint.Get()) hint->SetActive(false);
    openingRunning_ = false;
    // A question the player opened (leave? more games?) is answered before the loading cover
    // would hide it.
    co_await engine::WaitWhile([] { return KeyManager::HasVisiblePopup(); });
    InitCatInfo();
}

void IntroCanvas::Update() {
    auto& input = engine::Input::Current();
    // A tap that is not on a control skips the opening.
    if (openingRunning_ && input.GetPointerDown() && !input.IsOverUi(input.pointerPosition())) {
        openingRunning_ = false;
    }
    // The back key only closes popups here; leaving is the exit control's job.
    if (input.BackPressed()) KeyManager::CloseTopPopup();
}

// The opening is over: covers the screen, hands the atlases to CatInfo and picks up the store's
// answer if it is already there.
void IntroCanvas::InitCatInfo() {
    if (catInfoStarted_) return;  // the opening's end and a skip may both arrive
    // From now on OnStorePrepared acts on an answer at once instead of storing it.
    catInfoStarted_ = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->BgOff();
    LoadingViewController::Show(&gameObject());

    // An atlas that is already set is not loaded again.
    if (!spriteAtlasKind) spriteAtlasKind = LoadAtlas(ATLAS_KIND);
    if (!spriteAtlasItem) spriteAtlasItem = LoadAtlas(ATLAS_ITEM);
    if (!spriteAtlasItemTheme) spriteAtlasItemTheme = LoadAtlas(ATLAS_ITEM_THEME);
    CatInfo::spriteAtlasKind = spriteAtlasKind;
    CatInfo::spriteAtlasItem = spriteAtlasItem;
    CatInfo::spriteAtlasItemTheme = spriteAtlasItemTheme;

    // The store was prepared while the opening played; its answer may still be on its way.
    if (storeAnswer_) {
        // The answer is taken out before it is acted on, so it is used once. With no answer yet,
        // nothing happens here and OnStorePrepared carries on later.
        const bool ok = *storeAnswer_;
        storeAnswer_.reset();
        OnDatabaseAnswer(ok);
    }
}

// Used for the first attempt and for each retry; any answer left from before is dropped.
void IntroCanvas::PrepareDatabase() {
    engine::Weak<IntroCanvas> self(this);
    storeAnswer_.reset();
    // The old StoreStart is destroyed before the new one is built. Assignment alone would build
    // the new one first, and two would share dbManager for a moment.
    storeStart_.reset();  // a retry comes only after the last answer
    storeStart_ = std::make_unique<StoreStart>(dbManager, [self](const StoreStart::Answer& a) {
        if (IntroCanvas* intro = self.Get()) intro->OnStorePrepared(a.ok, a.pictures);
    });
}

void IntroCanvas::OnStorePrepared(bool ok, const std::vector<std::string>& pictures) {
    // The cat's pictures decode during the rest of the wait.
    if (ok)
        if (engine::AssetCache* cache = engine::AssetCache::Current())
            for (const auto& picture : pictures) cache->Prefetch(picture);
    if (!catInfoStarted_) {
        storeAnswer_ = ok;  // acted on when the opening is over
        return;
    }
    OnDatabaseAnswer(ok);
}

void IntroCanvas::OnDestroy() {
    storeStart_.reset();  // waits for the worker
}

// On success the loading cover stays up, since the next steps still belong to the wait. On failure
// it goes before the question is shown.
void IntroCanvas::OnDatabaseAnswer(bool ok) {
    if (!ok) {
        engine::log::Error("IntroCanvas: the database could not be prepared");
        LoadingViewController::Dismiss();
        ShowStartProblem();
        return;
    }
    engine::Weak<IntroCanvas> self(this);
    ShowStartNotices([self] {
        if (IntroCanvas* intro = self.Get()) intro->InitAds();
    });
}

namespace {
// Start-up alerts wait for the player's answer: the back key must not close them unanswered.
void KeepFromBackKey(AlertViewController* alert) {
    if (alert) alert->gameObject().SetTag("");
}
}  // namespace

void IntroCanvas::ShowStartProblem() {
    const auto& report = DBManager::LastStart();
    // This general text also serves Unreadable and None, which set no key of their own below.
    const char* key = "Texts.StartDataUnreadable";
    switch (report.problem) {
        case DBManager::StartProblem::StorageFull:
            key = "Texts.StartStorageFull";
            break;
        case DBManager::StartProblem::BrokenInstallation:
            key = "Texts.StartInstallBroken";
            break;
        case DBManager::StartProblem::Unreadable:
        case DBManager::StartProblem::None:
            break;
    }
    auto& loc = engine::Localization::Instance();
    engine::Weak<IntroCanvas> self(this);
    AlertViewOptions options;
    options.cancelButtonTitle = loc.Get("UI.Exit");
    options.cancelButtonDelegate = [self] {
        if (IntroCanvas* intro = self.Get()) intro->AppExit();
    };
    options.okButtonTitle = loc.Get("UI.Retry");
    options.okButtonDelegate = [self] {
        IntroCanvas* intro = self.Get();
        if (!intro) return;
        engine::log::Info("IntroCanvas: the player retries the start-up");
        LoadingViewController::Show(&intro->gameObject());
        // catInfoStarted_ stays true after the first attempt, so the answer to a retry goes
        // straight to OnDatabaseAnswer and a second failure brings this question back.
        intro->PrepareDatabase();
    };
    auto* alert = AlertViewController::Show(&gameObject(), loc.Get(key), options);
    KeepFromBackKey(alert);
    if (alert) alert->gameObject().SetName("StartProblem");
}

// Calls `then` after the last notice is confirmed, or right away when there is nothing to tell.
// With two messages the steps are 0 and 1 for the alerts, and step 2 finds the list at its end and
// calls `then`.
void IntroCanvas::ShowStartNotices(std::function<void()> then) {
    const auto& report = DBManager::LastStart();
    auto& loc = engine::Localization::Instance();
    std::vector<std::string> messages;
    // One repaired kind is enough for the message, which receives both counts, so one of them may
    // be 0.
    if (report.keptCatParts > 0 || report.keptRewards > 0) {
        messages.push_back(
            loc.Get("Texts.StartDataRepaired",
                    {std::to_string(report.keptCatParts), std::to_string(report.keptRewards)}));
    }
    if (report.savingBlocked) messages.push_back(loc.Get("Texts.SavingNotPossible"));
    if (messages.empty()) {
        then();
        return;
    }
    // Shown one after the other; the last OK goes on with the start-up.
    auto next = std::make_shared<std::function<void(std::size_t)>>();
    engine::Weak<IntroCanvas> self(this);
    *next = [self, messages, then, weakNext = std::weak_ptr(next)](std::size_t i) {
        IntroCanvas* intro = self.Get();
        if (!intro) return;
        if (i >= messages.size()) {
            then();
            return;
        }
        AlertViewOptions options;
        options.okButtonTitle = engine::Localization::Instance().Get("Texts.Ok");
        options.okButtonDelegate = [weakNext, i] {
            if (auto n = weakNext.lock()) (*n)(i + 1);
        };
        auto* alert = AlertViewController::Show(&intro->gameObject(), messages[i], options);
        KeepFromBackKey(alert);
        if (alert) alert->gameObject().SetName("StartNotice");
    };
    // This member is what keeps the chain alive between alerts. The function and its OK buttons
    // refer to it weakly, as a strong reference from inside would make it own itself and never be
    // freed; without the member, OK would lead nowhere.
    startNotices_ = next;
    (*next)(0);
}

// A consent error is only logged; the start-up goes on either way.
void IntroCanvas::InitAds() {
    engine::Weak<IntroCanvas> self(this);
    GatherConsent([self](std::optional<std::string> error) {
        if (error) engine::log::Infof("consent: {}", *error);
        if (IntroCanvas* intro = self.Get()) intro->OnConsentGathered();
    });
}

// Calls `complete` on each of its three ways out: the update failed, adverts may already be
// requested so no form is needed, or the form step has ended. The value is the error message, or
// empty when there was none.
void IntroCanvas::GatherConsent(std::function<void(std::optional<std::string>)> complete) {
    auto& services = platform::Services::Get();
    platform::ConsentRequestParameters params;
    const GameManager* manager = GameManager::Instance();
    // Without a GameManager the tag is false.
    params.tagForUnderAgeOfConsent =
        manager && manager->DressUpSettings().TagForUnderAgeOfConsent();
    services.Ads().InitializeEventDispatcher();
    services.Ads().SetRaiseAdEventsOnMainThread(true);

    // The answer comes on a later frame; by then the service may have been replaced (a test, a
    // platform switch), so it is looked up again rather than held.
    services.Consent().RequestConsentInfoUpdate(
        params, [complete](std::optional<platform::ConsentError> error) {
            if (error) {
                complete(error->message);
                return;
            }
            auto& consent = platform::Services::Get().Consent();
            if (consent.CanRequestAds()) {
                complete(std::nullopt);
                return;
            }
            consent.LoadAndShowConsentFormIfRequired(
                [complete](std::optional<platform::ConsentError> formError) {
                    complete(formError ? std::optional<std::string>(formError->message)
                                       : std::nullopt);
                });
        });
}

// The decision rests on CanRequestAds and not on the error logged before. If adverts may not be
// requested, the advert service is left uninitialised and the game moves on; otherwise MoveMain
// waits for its initialisation to answer.
void IntroCanvas::OnConsentGathered() {
    auto& services = platform::Services::Get();
    if (!services.Consent().CanRequestAds()) {
        StartRoutine(MoveMain());
        return;
    }
    engine::Weak<IntroCanvas> self(this);
    services.Ads().Initialize([self](platform::AdInitializationStatus status) {
        engine::log::Infof("advertising SDK ready: {}", status.description);
        if (IntroCanvas* intro = self.Get()) intro->StartRoutine(intro->MoveMain());
    });
}

engine::Routine IntroCanvas::MoveMain() {
    co_await engine::WaitForSeconds(MOVE_MAIN_DELAY_SECONDS);
    if (SoundManager* sound = SoundManager::Instance()) sound->BgOnOff();
    // With the scene missing, the routine ends here and the player stays on the intro screen.
    if (!engine::World::HasScene(MAIN_SCENE)) {
        engine::log::Errorf("IntroCanvas: no scene named {}", MAIN_SCENE);
        co_return;
    }
    gameObject().world().LoadScene(MAIN_SCENE);
}

void IntroCanvas::ShowMoreGameView() {
    MoreGameViewController::Show(&gameObject());
}

void IntroCanvas::ShowAlertViewExit() {
    engine::Weak<IntroCanvas> self(this);
    // The game:: prefix is needed because inside this class the plain name AppExit means the
    // method below.
    game::AppExit::Ask(&gameObject(), "Texts.CheckAppClose", [self] {
        if (IntroCanvas* intro = self.Get()) intro->AppExit();
    });
}

void IntroCanvas::AppExit() {
    StartRoutine(game::AppExit::Run());
}

// Turns multi-touch off for this scene, whatever GameManager applied from its multiTouchEnabled
// before.
void MainScene::Awake() {
    engine::Input::Current().SetMultiTouch(false);
}

}  // namespace game
