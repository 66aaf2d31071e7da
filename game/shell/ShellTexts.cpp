/*
 * Looks a text up in the localization table first and in a JSON supplement second. The supplement
 * is one process-wide table, parsed on the first lookup that needs it. Labels compare the current
 * language with the one they last showed and fetch their text again when the two differ.
 */
#include "game/shell/ShellTexts.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

using Table = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

struct Supplement {
    Table table;
    bool loaded = false;
};

Supplement& Data() {
    static Supplement s;
    return s;
}

// Fills a local table and moves it out only at the end, so a document that fails to parse leaves
// `out` as it was. Entries of the wrong type are skipped: {"a": {"English": "Hi", "x": 3}, "b": 1}
// yields one text, under "a".
bool Parse(std::string_view json, Table& out) {
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    Table t;
    for (auto& [key, langs] : doc.items()) {
        if (!langs.is_object()) continue;
        for (auto& [lang, text] : langs.items()) {
            if (text.is_string()) t[key][lang] = text.get<std::string>();
        }
    }
    out = std::move(t);
    return true;
}

void EnsureLoaded() {
    Supplement& s = Data();
    if (s.loaded) return;
    // Set before the read, so a missing asset is logged once and not tried again at each lookup.
    s.loaded = true;
    auto text = engine::Paths::ReadTextAsset(ShellTexts::ASSET_PATH);
    if (!text || !Parse(*text, s.table)) {
        engine::log::Errorf("ShellTexts: {} missing or broken", ShellTexts::ASSET_PATH);
    }
}

}  // namespace

bool ShellTexts::LoadJson(std::string_view json) {
    Supplement& s = Data();
    // Marked loaded even if parsing fails, which keeps EnsureLoaded from replacing this table with
    // the packaged one.
    s.loaded = true;
    return Parse(json, s.table);
}

std::string ShellTexts::Get(std::string_view key) {
    auto& loc = engine::Localization::Instance();
    if (loc.HasKey(key)) return loc.Get(key);
    EnsureLoaded();
    const Table& t = Data().table;
    auto it = t.find(key);
    if (it == t.end()) return std::string(key);
    for (const std::string& lang : {loc.Language(), std::string("English")}) {
        auto text = it->second.find(lang);
        if (text != it->second.end()) return text->second;
    }
    return std::string(key);
}

void ShellLabel::Refresh() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText(ShellTexts::Get(key));
    shownLanguage_ = engine::Localization::Instance().Language();
}

void ShellLabel::LateUpdate() {
    if (engine::Localization::Instance().Language() != shownLanguage_) Refresh();
}

}  // namespace game
