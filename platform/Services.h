#pragma once
// The one place the game reaches device services through. Each service is created on first use
// with its desktop implementation and the desktop options; tests replace any of them with fakes
// (Set*) and put everything back with Reset().
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AdvertisingSdk.h"
#include "platform/ConsentService.h"
#include "platform/GallerySaver.h"
#include "platform/LinkOpener.h"
#include "platform/MainThreadQueue.h"
#include "platform/QuitHelper.h"
#include "platform/SafeAreaService.h"
#include "platform/ShareSheet.h"
#include "platform/SystemLocale.h"

namespace platform {

// Command-line switches of the desktop services.
struct DesktopOptions {
    std::optional<std::string> locale;  // --locale TAG
    SafeInsets safeInsets;              // --safe-area L,T,R,B
    std::optional<bool> consent;        // --consent granted|denied
    bool showFps = false;               // --fps
    std::string picturesDir;            // --pictures-dir DIR (empty: the desktop's own)

    // The flags' values; false with *error set when a value does not read.
    bool SetLocale(std::string_view tag, std::string* error);
    bool SetSafeArea(std::string_view insets, std::string* error);
    bool SetConsent(std::string_view answer, std::string* error);
};

class Services {
  public:
    static Services& Get();

    void Configure(DesktopOptions options);
    const DesktopOptions& Options() const { return options_; }

    MainThreadQueue& MainThread() { return queue_; }
    SystemLocale& Locale();
    SafeAreaService& SafeArea();
    LinkOpener& Links();
    QuitHelper& Quit();
    ConsentService& Consent();
    AdvertisingSdk& Ads();
    GallerySaver& Gallery();
    ShareSheet& Share();
    // The desktop consent service when it is the one in use (the game installs its form there).
    DesktopConsentService* DesktopConsent();

    void SetLocale(std::unique_ptr<SystemLocale> s) { locale_ = std::move(s); }
    void SetSafeArea(std::unique_ptr<SafeAreaService> s) { safeArea_ = std::move(s); }
    void SetLinks(std::unique_ptr<LinkOpener> s) { links_ = std::move(s); }
    void SetQuit(std::unique_ptr<QuitHelper> s) { quit_ = std::move(s); }
    void SetConsent(std::unique_ptr<ConsentService> s) { consent_ = std::move(s); }
    void SetAds(std::unique_ptr<AdvertisingSdk> s) { ads_ = std::move(s); }
    void SetGallery(std::unique_ptr<GallerySaver> s) { gallery_ = std::move(s); }
    void SetShare(std::unique_ptr<ShareSheet> s) { share_ = std::move(s); }

    // Drops every service and pending callback; the next use creates desktop ones again.
    void Reset();

  private:
    DesktopOptions options_;
    MainThreadQueue queue_;
    std::unique_ptr<SystemLocale> locale_;
    std::unique_ptr<SafeAreaService> safeArea_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<QuitHelper> quit_;
    std::unique_ptr<ConsentService> consent_;
    std::unique_ptr<AdvertisingSdk> ads_;
    std::unique_ptr<GallerySaver> gallery_;
    std::unique_ptr<ShareSheet> share_;
};

}  // namespace platform

namespace engine {
class CommandLine;
}

namespace platform {

// Adds --locale, --safe-area, --consent and --fps to the program's command line; the values go
// into `options` while the line is parsed (hand them to Services::Configure afterwards).
void AddDesktopFlags(engine::CommandLine& cli, DesktopOptions& options);

}  // namespace platform
