/*
 * Checks and stores the desktop flags, then builds each service from them when it is first asked
 * for and keeps it for later calls. Options reach a service only at its creation, so the command
 * line has to be parsed and passed to Configure before the new values count. The services that
 * answer through callbacks are given the one queue held here.
 */
#include "platform/Services.h"

namespace platform {

namespace {
// Returns false so that a setter can report and leave in one statement; error may be null.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}
}  // namespace

bool DesktopOptions::SetLocale(std::string_view tag, std::string* error) {
    if (tag.empty()) return Fail(error, "--locale needs a language tag such as ko-KR");
    locale = std::string(tag);
    return true;
}

bool DesktopOptions::SetSafeArea(std::string_view insets, std::string* error) {
    auto parsed = ParseSafeInsets(insets);
    // Returns before the assignment, so a bad value leaves the earlier insets in place.
    if (!parsed) return Fail(error, "--safe-area wants L,T,R,B in whole pixels, e.g. 0,100,0,0");
    safeInsets = *parsed;
    return true;
}

// Matches the two words exactly, case included; without the flag, consent stays unset, which is
// distinct from denied.
bool DesktopOptions::SetConsent(std::string_view answer, std::string* error) {
    if (answer == "granted")
        consent = true;
    else if (answer == "denied")
        consent = false;
    else
        return Fail(error, "--consent wants granted or denied");
    return true;
}

Services& Services::Get() {
    static Services services;
    return services;
}

void Services::Configure(DesktopOptions options) {
    options_ = std::move(options);
    // These four services are created from options_, so they are dropped and rebuilt with the new
    // values at next use; the others take no options and stay. Replacements installed for these
    // four go too, so install them after this call, and fetch again any reference obtained before
    // it.
    locale_.reset();
    safeArea_.reset();
    consent_.reset();
    gallery_.reset();
}

SystemLocale& Services::Locale() {
    if (!locale_) locale_ = std::make_unique<DesktopSystemLocale>(options_.locale);
    return *locale_;
}

SafeAreaService& Services::SafeArea() {
    if (!safeArea_) safeArea_ = std::make_unique<DesktopSafeArea>(options_.safeInsets);
    return *safeArea_;
}

LinkOpener& Services::Links() {
    if (!links_) links_ = std::make_unique<DesktopLinkOpener>();
    return *links_;
}

QuitHelper& Services::Quit() {
    if (!quit_) quit_ = std::make_unique<DesktopQuitHelper>();
    return *quit_;
}

ConsentService& Services::Consent() {
    if (!consent_) consent_ = std::make_unique<DesktopConsentService>(queue_, options_.consent);
    return *consent_;
}

DesktopConsentService* Services::DesktopConsent() {
    // Consent() creates the desktop service if there is none yet, so the result is null only when
    // a different implementation has been installed.
    return dynamic_cast<DesktopConsentService*>(&Consent());
}

AdvertisingSdk& Services::Ads() {
    if (!ads_) ads_ = std::make_unique<DesktopAdvertisingSdk>(queue_);
    return *ads_;
}

GallerySaver& Services::Gallery() {
    if (!gallery_) gallery_ = std::make_unique<DesktopGallerySaver>(options_.picturesDir);
    return *gallery_;
}

ShareSheet& Services::Share() {
    if (!share_) share_ = std::make_unique<DesktopShareSheet>();
    return *share_;
}

void Services::Reset() {
    // Queued tasks go first, so none of them can run later against a service destroyed below.
    queue_.Clear();
    // The services are released in the reverse of their declaration order, as the destructor would
    // do it.
    share_.reset();
    gallery_.reset();
    ads_.reset();
    consent_.reset();
    quit_.reset();
    links_.reset();
    safeArea_.reset();
    locale_.reset();
    options_ = {};
}

}  // namespace platform

#include "engine/core/CommandLine.h"

namespace platform {

// The handlers keep a reference to options, so it must live for as long as cli may call them. A
// handler that returns false has rejected its value, with the reason in the error string.
void AddDesktopFlags(engine::CommandLine& cli, DesktopOptions& options) {
    cli.Add("--locale", "TAG", "device language to pretend (ko-KR, zh-Hant, pt-BR, ...)",
            [&options](std::string_view v, std::string* e) { return options.SetLocale(v, e); });
    cli.Add("--safe-area", "L,T,R,B", "simulate a notch: pixels cut from each side",
            [&options](std::string_view v, std::string* e) { return options.SetSafeArea(v, e); });
    cli.Add("--consent", "granted|denied", "answer the advert consent without the form",
            [&options](std::string_view v, std::string* e) { return options.SetConsent(v, e); });
    cli.Add("--pictures-dir", "DIR", "where the gallery album folder goes (default: Pictures)",
            [&options](std::string_view v, std::string* e) {
                // An empty folder is refused because an empty picturesDir already means the
                // default one.
                if (v.empty()) {
                    if (e) *e = "--pictures-dir needs a folder";
                    return false;
                }
                options.picturesDir = std::string(v);
                return true;
            });
    // The switch takes no value, so the handler ignores its text and cannot fail.
    cli.Add("--fps", "", "show the frame time", [&options](std::string_view, std::string*) {
        options.showFps = true;
        return true;
    });
}

}  // namespace platform
