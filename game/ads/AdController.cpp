/*
 * Keeps the count of watched adverts in step between memory, preferences and the secret button.
 * Start restores the count, AdViewComplete adds one view and GetSecret spends them all once the
 * gift is stored. The bar is moved by a routine that works out its target from nextSecret and
 * adViewCount, so both must be set before it starts. CountViewWhileAway works on the stored count
 * alone, which the next Start picks up.
 */
#include "game/ads/AdController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/popup/SecretViews.h"
#include "game/shell/StoreWriteGuard.h"
#include "platform/Services.h"

namespace game {

std::string AdController::ProgressKey() {
    return "AdViewCount_" + std::to_string(CatInfo::SECRET_SEASON);
}

DBManager& AdController::Db() {
    if (dbManager) return *dbManager;
    if (!ownDb_) ownDb_ = std::make_unique<DBManager>();
    return *ownDb_;
}

void AdController::Start() {
    nextSecret = Db().GetUserNextSecret(CatInfo::SECRET_SEASON);
    // Views watched and not yet spent survive a restart; never more than the gift costs.
    const int stored = engine::Preferences::Instance().GetInt(ProgressKey(), 0);
    // A stored 7 against a cost of 5 becomes 5 and reads as MAX; a cost of 0 gives a count of 0.
    // nextSecret must therefore be read first.
    adViewCount = std::clamp(stored, 0, std::max(nextSecret.viewCount, 0));
    if (textCount) textCount->SetText(CounterText());
    if (imageProgress) {
        const float ratio =
            static_cast<float>(adViewCount) / static_cast<float>(std::max(nextSecret.viewCount, 1));
        imageProgress->SetFillAmount(std::min(ratio, 1.0f));
    }
    SetSecret();
}

std::string AdController::CounterText() const {
    if (IsClear()) return "CLEAR";
    if (IsMax()) return "MAX";
    return std::to_string(adViewCount) + "/" + std::to_string(nextSecret.viewCount);
}

void AdController::AdViewComplete() {
    // At a cost of 5 the fifth view passes (5 < 5 is false) and a sixth is dropped (5 < 6), so
    // counting stops at the cost.
    if (nextSecret.viewCount < adViewCount + 1) return;
    ++adViewCount;
    engine::Preferences::Instance().SetInt(ProgressKey(), adViewCount);
    if (textCount) textCount->SetText(CounterText());
    StartProgress();
}

void AdController::StartProgress() {
    // Two routines would both add steps to the same bar. The new one starts from wherever the
    // stopped one left the fill.
    StopRoutine(progress_);
    progress_ = StartRoutine(SetAdProgress());
}

void AdController::GetSecret(engine::GameObject* goMainCanvas) {
    if (IsClear()) return;
    // A copy, because nextSecret is replaced below while the log event still needs the season and
    // level just granted.
    const Secret granted = nextSecret;
    // Refused by the storage: nothing is granted and the count stays, so the next tap tries again.
    if (!StoreWriteGuard::Run("the secret gift", [&] { Db().InsertSecret(granted.seq); })) return;
    GetSecretViewController::Show(goMainCanvas, granted.seq);
    nextSecret = Db().GetUserNextSecret(CatInfo::SECRET_SEASON);
    adViewCount = 0;
    engine::Preferences::Instance().SetInt(ProgressKey(), 0);
    if (textCount) textCount->SetText(CounterText());
    StopRoutine(progress_);
    SetSecret();
    progress_ = StartRoutine(SetAdProgress());
    platform::Services::Get().Analytics().LogEvent(
        "get_secret", {{"season", static_cast<std::int64_t>(granted.season)},
                       {"level", static_cast<std::int64_t>(granted.level)}});
}

void AdController::SetSecret() {
    const bool full = IsMax();
    if (imageSecret) imageSecret->SetSprite(full ? spriteFullSecretN : spriteSecretN);
    if (buttonSecret) {
        auto state = buttonSecret->spriteState();
        state.pressed = full ? spriteFullSecretP : spriteSecretP;
        buttonSecret->SetSpriteState(state);
    }
    if (goEffectFullSecret) goEffectFullSecret->SetActive(full);
}

// From 0 to 1/3 in 10 steps: 0.0333 scales to 33.3, rounds to 33 and gives 0.033, so the steps add
// up to 0.33.
float AdController::ProgressStep(float target, float fill, int speed) {
    float step = (target - fill) / static_cast<float>(speed);
    const float scaled = step * 1000.0f;
    // Halves go to the even neighbour, as the default rounding mode does.
    step = std::nearbyint(scaled) / 1000.0f;
    return step;
}

engine::Routine AdController::SetAdProgress() {
    const int speed = std::max(progressSpeed, 1);
    const double stepTime = 0.5 / speed;
    const float target = std::min(
        static_cast<float>(adViewCount) / static_cast<float>(std::max(nextSecret.viewCount, 1)),
        1.0f);
    const float current = imageProgress ? imageProgress->fillAmount() : 0.0f;
    const float step = ProgressStep(target, current, speed);
    for (int i = 0; i < speed; ++i) {
        if (imageProgress) {
            const float value = imageProgress->fillAmount() + step;
            // Rounding up could overshoot: 2/3 in 10 steps of 0.067 makes 0.67, which is cut to
            // the target. A falling bar stops at 0.
            imageProgress->SetFillAmount(step < 0 ? std::max(value, 0.0f)
                                                  : std::min(value, target));
        }
        co_await engine::WaitForSeconds(stepTime);
    }
    // When the last view comes in, the full look waits until the bar has finished moving.
    SetSecret();
}

void AdController::UpdateSecret() {
    nextSecret = Db().GetUserNextSecret(CatInfo::SECRET_SEASON);
}

void AdController::CountViewWhileAway() {
    try {
        const Secret next = DBManager().GetUserNextSecret(CatInfo::SECRET_SEASON);
        auto& prefs = engine::Preferences::Instance();
        const int count = prefs.GetInt(ProgressKey(), 0);
        if (next.viewCount < count + 1) return;
        prefs.SetInt(ProgressKey(), count + 1);
    } catch (const std::exception& e) {
        // This runs inside advert reward callbacks, so a database error is logged here and the
        // caller can go on.
        engine::log::Errorf("secret progress: a view could not be counted: {}", e.what());
    }
}

}  // namespace game
