/*
 * Parses a JSON table of texts into a map of key to language to text, and answers lookups from it
 * with fallbacks instead of errors. A load builds the new table aside and swaps it in only when
 * the whole document passes, then tells the listeners; a language change tells them too. Lookups
 * go through EffectiveLanguage and GetIn, and formatting runs on the text they return. One set of
 * already reported names keeps repeated misses from flooding the log.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

bool Localization::LoadAsset(std::string_view assetName) {
    auto text = Paths::ReadTextAsset(assetName);
    if (!text) {
        log::Errorf("Localization: table \"{}\" not found", assetName);
        return false;
    }
    std::string error;
    if (!LoadJson(*text, &error)) {
        log::Errorf("Localization: table \"{}\" is broken: {}", assetName, error);
        return false;
    }
    return true;
}

bool Localization::LoadJson(std::string_view json, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // line tests.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto langs = doc.find("languages");
    // An empty list is refused because the fallbacks read languages_[0] and IsLoaded() means "has
    // languages".
    if (langs == doc.end() || !langs->is_array() || langs->empty())
        return fail("\"languages\" must be a non-empty array");
    std::vector<std::string> languages;
    for (const auto& l : *langs) {
        if (!l.is_string()) return fail("\"languages\" must hold strings");
        languages.push_back(l.get<std::string>());
    }
    auto ents = doc.find("entries");
    if (ents == doc.end() || !ents->is_object()) return fail("\"entries\" must be an object");
    decltype(entries_) entries;
    for (const auto& [key, row] : ents->items()) {
        if (!row.is_object()) return fail(fmt::format("entry \"{}\" is not an object", key));
        // The row exists even if no cell is usable: HasKey is then true, and Get returns the key
        // without logging.
        auto& out = entries[key];
        for (const auto& [lang, text] : row.items()) {
            // A non-string cell is skipped: the row then falls back like a missing cell.
            if (text.is_string()) out[lang] = text.get<std::string>();
        }
    }
    // Nothing below can reject the table, so every failure above leaves the old one untouched.
    languages_ = std::move(languages);
    entries_ = std::move(entries);
    // Misses were judged against the old table, so each may be logged once more against the new
    // one.
    reportedMissing_.clear();
    // A language may be set before the table arrives; this is the first moment its name can be
    // checked. Recording it here keeps SetLanguage from logging the same name again.
    if (!language_.empty() && !HasLanguage(language_) &&
        reportedMissing_.insert("lang:" + language_).second)
        log::Errorf("Localization: unknown language \"{}\", using \"{}\"", language_,
                    languages_[0]);
    NotifyChanged();
    return true;
}

void Localization::SetLanguage(const std::string& name) {
    language_ = name;
    if (IsLoaded() && !HasLanguage(name) && reportedMissing_.insert("lang:" + name).second) {
        log::Errorf("Localization: unknown language \"{}\", using \"{}\"", name, languages_[0]);
    }
    // Runs even when the name is unchanged or unknown.
    NotifyChanged();
}

const std::string& Localization::EffectiveLanguage() const {
    static const std::string empty;
    // With no table there is nothing to check against, so the requested name is returned as it is.
    if (languages_.empty()) return language_.empty() ? empty : language_;
    return HasLanguage(language_) ? language_ : languages_[0];
}

bool Localization::HasLanguage(std::string_view name) const {
    return std::find(languages_.begin(), languages_.end(), name) != languages_.end();
}

bool Localization::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

std::string Localization::Get(std::string_view key) const {
    return GetIn(key, EffectiveLanguage());
}

std::string Localization::Get(std::string_view key, const std::vector<std::string>& args) const {
    return FormatArgs(Get(key), args);
}

std::string Localization::GetIn(std::string_view key, std::string_view language) const {
    auto row = entries_.find(key);
    if (row == entries_.end()) {
        // Before any table is read every key is missing; labels made that early refresh when the
        // table arrives, so only a key the loaded table lacks is worth a log line.
        if (!languages_.empty() && reportedMissing_.insert("key:" + std::string(key)).second)
            log::Errorf("Localization: unknown key \"{}\"", key);
        return std::string(key);
    }
    auto cell = row->second.find(language);
    // An empty string counts as a translation and does not fall back.
    if (cell != row->second.end()) return cell->second;
    if (!languages_.empty()) {
        cell = row->second.find(languages_[0]);
        if (cell != row->second.end()) return cell->second;
    }
    return std::string(key);
}

Localization::ListenerId Localization::AddChangeListener(std::function<void()> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Ids only grow, and Reset does not restart them, so an old id cannot remove a newer listener.
    return nextListener_++;
}

void Localization::RemoveChangeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Localization::NotifyChanged() {
    // A listener may add or remove listeners: walk a snapshot of the ids, skip removed ones.
    std::vector<ListenerId> ids;
    // Listeners added during the walk are not in the snapshot and wait for the next change.
    for (const auto& l : listeners_) ids.push_back(l.first);
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const auto& l) { return l.first == id; });
        if (it == listeners_.end()) continue;
        auto fn = it->second;  // a copy: the listener may remove itself
        fn();
    }
}

std::string Localization::FormatArgs(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    // Arguments are appended without being scanned again, so braces inside one stay literal.
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // At most five digits are read, which keeps index from overflowing. For "{12}" index
            // goes 1, then 12, and j stops on the closing brace.
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) &&
                   j - i < 6) {
                index = index * 10 + static_cast<size_t>(text[j] - '0');
                digits = true;
                ++j;
            }
            // With two arguments "{1}" is replaced, while "{2}", "{}" and "{x}" fail here and are
            // copied character by character.
            if (digits && j < text.size() && text[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Listeners are dropped without being called.
void Localization::Reset() {
    languages_.clear();
    entries_.clear();
    language_.clear();
    reportedMissing_.clear();
    listeners_.clear();
}

}  // namespace engine
