#include "platform/Services.h"

namespace platform {

namespace {

bool TakeValue(std::vector<std::string>& args, size_t& i, std::string_view name, std::string& value,
               std::string* error) {
    const std::string& arg = args[i];
    const std::string eq = std::string(name) + "=";
    if (arg.rfind(eq, 0) == 0) {
        value = arg.substr(eq.size());
        args.erase(args.begin() + static_cast<long>(i));
        return true;
    }
    if (i + 1 >= args.size()) {
        if (error) *error = std::string(name) + " needs a value";
        return false;
    }
    value = args[i + 1];
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
}

bool Is(const std::string& arg, std::string_view name) {
    return arg == name || arg.rfind(std::string(name) + "=", 0) == 0;
}

}  // namespace

bool DesktopOptions::Parse(std::vector<std::string>& args, std::string* error) {
    size_t i = 0;
    while (i < args.size()) {
        const std::string& arg = args[i];
        std::string value;
        if (Is(arg, "--locale")) {
            if (!TakeValue(args, i, "--locale", value, error)) return false;
            if (value.empty()) {
                if (error) *error = "--locale needs a language tag such as ko-KR";
                return false;
            }
            locale = value;
        } else if (Is(arg, "--safe-area")) {
            if (!TakeValue(args, i, "--safe-area", value, error)) return false;
            auto insets = ParseSafeInsets(value);
            if (!insets) {
                if (error) *error = "--safe-area wants L,T,R,B in whole pixels, e.g. 0,100,0,0";
                return false;
            }
            safeInsets = *insets;
        } else if (Is(arg, "--consent")) {
            if (!TakeValue(args, i, "--consent", value, error)) return false;
            if (value == "granted") {
                consent = true;
            } else if (value == "denied") {
                consent = false;
            } else {
                if (error) *error = "--consent wants granted or denied";
                return false;
            }
        } else if (arg == "--fps") {
            showFps = true;
            args.erase(args.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    return true;
}

std::string_view DesktopOptions::Usage() {
    return "  --locale TAG          device language to pretend (ko-KR, zh-Hant, ...)\n"
           "  --safe-area L,T,R,B   simulate a notch: pixels cut from each side\n"
           "  --consent granted|denied  answer the advert consent without the form\n"
           "  --fps                 show the frame time\n";
}

Services& Services::Get() {
    static Services services;
    return services;
}

void Services::Configure(DesktopOptions options) {
    options_ = std::move(options);
    locale_.reset();
    safeArea_.reset();
    consent_.reset();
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
    return dynamic_cast<DesktopConsentService*>(&Consent());
}

AdvertisingSdk& Services::Ads() {
    if (!ads_) ads_ = std::make_unique<DesktopAdvertisingSdk>(queue_);
    return *ads_;
}

void Services::Reset() {
    queue_.Clear();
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

void AddDesktopFlags(engine::CommandLine& cli, DesktopOptions& options) {
    // Each flag reuses the parser above on its own, so both accept exactly the same values.
    auto parseOne = [&options](const char* flag) {
        return [&options, flag](std::string_view value, std::string* error) {
            std::vector<std::string> args = {flag, std::string(value)};
            return options.Parse(args, error);
        };
    };
    cli.Add("--locale", "TAG", "device language to pretend (ko-KR, zh-Hant, pt-BR, ...)",
            parseOne("--locale"));
    cli.Add("--safe-area", "L,T,R,B", "simulate a notch: pixels cut from each side",
            parseOne("--safe-area"));
    cli.Add("--consent", "granted|denied", "answer the advert consent without the form",
            parseOne("--consent"));
    cli.Add("--fps", "", "show the frame time", [&options](std::string_view, std::string*) {
        options.showFps = true;
        return true;
    });
}

}  // namespace platform
