#pragma once
// The table of player-facing texts: keys x language names, read from a packaged JSON asset
// {"languages":[...], "entries":{"Texts.Ok":{"English":"OK", ...}, ...}}.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
  public:
    static Localization& Instance();

    // Reads the named packaged table (for example "Localization"). On failure the current table
    // is kept and false returned (logged).
    bool LoadAsset(std::string_view assetName);
    bool LoadJson(std::string_view json, std::string* error = nullptr);
    bool IsLoaded() const { return !languages_.empty(); }

    // The name is kept as given even when the table does not know it; lookups then use the
    // first language of the table (logged once per unknown name).
    void SetLanguage(const std::string& name);
    const std::string& Language() const { return language_; }
    // The language lookups actually use.
    const std::string& EffectiveLanguage() const;
    const std::vector<std::string>& Languages() const { return languages_; }
    bool HasLanguage(std::string_view name) const;
    bool HasKey(std::string_view key) const;

    // The text in the current language; a key the table lacks comes back as the key itself
    // (logged once), a key without this language falls back to the first language.
    std::string Get(std::string_view key) const;
    // The same with "{0}", "{1}", ... replaced by the arguments.
    std::string Get(std::string_view key, const std::vector<std::string>& args) const;
    std::string GetIn(std::string_view key, std::string_view language) const;

    // Called after every language change (and after a new table is loaded), in the order added.
    using ListenerId = int;
    ListenerId AddChangeListener(std::function<void()> listener);
    void RemoveChangeListener(ListenerId id);

    // Replaces "{0}", "{1}", ... in text; unmatched or malformed braces are left as they are.
    static std::string FormatArgs(std::string_view text, const std::vector<std::string>& args);

    // Drops the table, the language and the listeners (tests).
    void Reset();

  private:
    void NotifyChanged();

    std::vector<std::string> languages_;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> entries_;
    std::string language_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace engine
