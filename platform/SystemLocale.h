#pragma once
// The device's preferred language. The game maps it to one of its localization languages; the
// platform only says what the device is set to.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class SystemLanguage {
    Unknown,
    English,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Chinese,  // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Other,
};

std::string_view ToString(SystemLanguage language);

// Reads a locale tag in any of the usual spellings ("ko", "ko_KR.UTF-8", "zh-Hant-TW", "zh_TW",
// "pt-BR", "C"). Han script is told from the script subtag, else from the region.
SystemLanguage ClassifyLocaleTag(std::string_view tag);

class SystemLocale {
  public:
    virtual ~SystemLocale() = default;
    virtual SystemLanguage Language() const = 0;
    // The tag the language came from, for the log ("ko-KR"); empty when unknown.
    virtual std::string Tag() const = 0;
};

// Desktop: SDL's preferred locales (the first one), unless an override tag was given
// (--locale for tests and for players who want another language than their desktop's).
class DesktopSystemLocale final : public SystemLocale {
  public:
    explicit DesktopSystemLocale(std::optional<std::string> overrideTag = std::nullopt);
    SystemLanguage Language() const override;
    std::string Tag() const override;

  private:
    std::string tag_;
};

}  // namespace platform
