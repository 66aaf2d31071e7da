/*
 * Keeps the player's advertising consent in the preferences and asks for it through a form
 * supplied by a presenter. RequestConsentInfoUpdate has to run first: it loads the stored answer
 * and sets the status that decides whether LoadAndShowConsentFormIfRequired shows anything. Both
 * ways to the form meet in ShowForm, and callbacks are posted to the main thread queue instead of
 * being called directly.
 */
#include "platform/ConsentService.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "platform/MainThreadQueue.h"

namespace platform {

DesktopConsentService::DesktopConsentService(MainThreadQueue& queue,
                                             std::optional<bool> forcedAnswer)
    : queue_(queue), forced_(forcedAnswer) {}

void DesktopConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& params,
                                                     ConsentCallback done) {
    // A forced answer is stored first and then read back like a real one: false is saved as 2, so
    // the status becomes Obtained with adverts refused.
    if (forced_) Store(*forced_);
    const int stored = engine::Preferences::Instance().GetInt(kAnswerKey, 0);
    // Any other value, including the default 0, counts as unanswered.
    if (stored == 1 || stored == 2) {
        status_ = ConsentStatus::Obtained;
        granted_ = stored == 1;
    } else {
        status_ = ConsentStatus::Required;
        granted_ = false;
    }
    engine::log::Infof(
        "consent info: {} (under age of consent: {})",
        status_ == ConsentStatus::Obtained ? (granted_ ? "granted" : "denied") : "form required",
        params.tagForUnderAgeOfConsent);
    if (done) queue_.Post([done = std::move(done)] { done(std::nullopt); });
}

bool DesktopConsentService::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained && granted_;
}

void DesktopConsentService::Store(bool granted) {
    status_ = ConsentStatus::Obtained;
    granted_ = granted;
    auto& prefs = engine::Preferences::Instance();
    prefs.SetInt(kAnswerKey, granted ? 1 : 2);
    prefs.Save();
}

void DesktopConsentService::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
    auto finish = [this](ConsentCallback cb, std::optional<ConsentError> error) {
        if (cb) queue_.Post([cb = std::move(cb), error] { cb(error); });
    };
    // Before the first info update the status is Unknown, so this also finishes without a form.
    if (status_ != ConsentStatus::Required) {
        finish(std::move(done), std::nullopt);
        return;
    }
    ShowForm(std::move(done));
}

void DesktopConsentService::ShowPrivacyOptionsForm(ConsentCallback done) {
    ShowForm(std::move(done));
}

void DesktopConsentService::ShowForm(ConsentCallback done) {
    auto finish = [this](ConsentCallback cb, std::optional<ConsentError> error) {
        if (cb) queue_.Post([cb = std::move(cb), error] { cb(error); });
    };
    // The first request keeps its callback; the second gets error 2.
    if (formShowing_) {
        finish(std::move(done), ConsentError{2, "the consent form is already showing"});
        return;
    }
    if (!presenter_) {
        finish(std::move(done), ConsentError{1, "no consent form available"});
        return;
    }
    // Set before the presenter runs, because it may answer at once and the answer clears the flag.
    formShowing_ = true;
    // The answer may come from a view that outlives nothing: guard against a second answer.
    auto answered = std::make_shared<bool>(false);
    // Copies of the answer function share one flag, so just the first call counts. The function
    // holds a plain pointer to this service, which must still exist when the answer comes.
    presenter_([this, answered, done = std::move(done), finish](bool granted) mutable {
        if (*answered) return;
        *answered = true;
        formShowing_ = false;
        Store(granted);
        engine::log::Infof("consent form answered: {}", granted ? "granted" : "denied");
        finish(std::move(done), std::nullopt);
    });
}

}  // namespace platform
