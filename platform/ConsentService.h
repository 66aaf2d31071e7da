#pragma once
// Advertising consent: whether the player agreed to personalised adverts, asked through a
// consent form where the law requires one. Answers arrive later, on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace platform {

class MainThreadQueue;

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct ConsentError {
    int code = 0;
    std::string message;
};

using ConsentCallback = std::function<void(std::optional<ConsentError> error)>;

class ConsentService {
  public:
    virtual ~ConsentService() = default;
    // Refreshes what the service knows about this player; `done` gets an error or none.
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& params,
                                          ConsentCallback done) = 0;
    virtual ConsentStatus Status() const = 0;
    // True once the player's answer (or the absence of a requirement) allows adverts.
    virtual bool CanRequestAds() const = 0;
    // Shows the form when the status is Required; `done` runs when it is closed (or at once,
    // on a later frame, when no form was needed).
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback done) = 0;
    // The privacy options consent services offer after the first answer: the form again, so
    // the player can change it. Services without one answer `done` with an error.
    virtual bool CanShowPrivacyOptions() const { return false; }
    virtual void ShowPrivacyOptionsForm(ConsentCallback done) {
        if (done) done(ConsentError{3, "no privacy options available"});
    }
};

// Desktop: the first run asks with an in-game form; the answer is kept in the preferences
// ("ConsentAnswer": 1 granted, 2 denied) and not asked again. The form itself is the game's view:
// it installs a presenter that shows it and reports the answer. With a forced answer
// (--consent granted|denied) no form is shown and the answer is stored as if given.
class DesktopConsentService final : public ConsentService {
  public:
    // Shows the form and calls `answer(granted)` when the player chooses.
    using FormPresenter = std::function<void(std::function<void(bool granted)> answer)>;
    static constexpr const char* kAnswerKey = "ConsentAnswer";

    DesktopConsentService(MainThreadQueue& queue, std::optional<bool> forcedAnswer = std::nullopt);
    void SetFormPresenter(FormPresenter presenter) { presenter_ = std::move(presenter); }

    void RequestConsentInfoUpdate(const ConsentRequestParameters& params,
                                  ConsentCallback done) override;
    ConsentStatus Status() const override { return status_; }
    bool CanRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback done) override;
    // Once answered, the same form asks again and the new answer replaces the stored one.
    bool CanShowPrivacyOptions() const override { return presenter_ != nullptr; }
    void ShowPrivacyOptionsForm(ConsentCallback done) override;

  private:
    void ShowForm(ConsentCallback done);
    void Store(bool granted);

    MainThreadQueue& queue_;
    std::optional<bool> forced_;
    FormPresenter presenter_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool granted_ = false;
    bool formShowing_ = false;
};

}  // namespace platform
