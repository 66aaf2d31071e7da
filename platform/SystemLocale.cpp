/*
 * Finds the desktop's locale tag and turns it into a SystemLanguage. The tag is chosen once, when
 * DesktopSystemLocale is constructed, and kept as text; Language() classifies that text on each
 * call, so the logged tag and the language cannot disagree. Classifying cuts the tag into
 * lower-case subtags: the first picks the language, and for Chinese the later ones pick the
 * script.
 */
#include "platform/SystemLocale.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, so each char passes through unsigned char
    // first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::vector<std::string> Subtags(std::string_view tag) {
    // "zh_TW.UTF-8@variant" -> {"zh", "tw"}
    auto cut = tag.find_first_of(".@");
    // The encoding and modifier go before the split; otherwise "ko_KR.UTF-8" would give "ko",
    // "kr.utf" and "8".
    if (cut != std::string_view::npos) tag = tag.substr(0, cut);
    std::vector<std::string> parts;
    std::string current;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            // Empty pieces are dropped, so parts[0] is never an empty string.
            if (!current.empty()) parts.push_back(Lower(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(Lower(current));
    return parts;
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Other:
            return "Other";
    }
    return "Unknown";
}

SystemLanguage ClassifyLocaleTag(std::string_view tag) {
    auto parts = Subtags(tag);
    // An empty tag, or one like ".UTF-8", leaves no subtag.
    if (parts.empty()) return SystemLanguage::Unknown;
    const std::string& lang = parts[0];
    if (lang == "c" || lang == "posix") return SystemLanguage::Unknown;
    if (lang == "en") return SystemLanguage::English;
    if (lang == "ja") return SystemLanguage::Japanese;
    if (lang == "ko") return SystemLanguage::Korean;
    if (lang == "pt") return SystemLanguage::Portuguese;
    if (lang == "ru") return SystemLanguage::Russian;
    if (lang == "es") return SystemLanguage::Spanish;
    if (lang == "zh") {
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "hant") return SystemLanguage::ChineseTraditional;
            if (p == "hans") return SystemLanguage::ChineseSimplified;
        }
        // Regions count only when no script was named anywhere: "zh-HK-Hans" is Simplified in
        // spite of HK, while "zh-HK" alone is Traditional.
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
            if (p == "cn" || p == "sg") return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    return SystemLanguage::Other;
}

DesktopSystemLocale::DesktopSystemLocale(std::optional<std::string> overrideTag) {
    // An override wins even when it is empty: SDL is not asked and the language is Unknown.
    if (overrideTag) {
        tag_ = *overrideTag;
        return;
    }
    // SDL returns null on failure and ends its list with an entry whose language is null, so entry
    // 0 can be read even when the list is empty.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            tag_ = locales[0].language;
            if (locales[0].country) tag_ += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
    }
}

SystemLanguage DesktopSystemLocale::Language() const {
    return ClassifyLocaleTag(tag_);
}

std::string DesktopSystemLocale::Tag() const {
    return tag_;
}

}  // namespace platform
