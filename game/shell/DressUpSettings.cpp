/*
 * Reads the settings asset field by field over the built-in defaults, so the caller gets a usable
 * object whatever the text holds. LoadPackaged fetches the text and logs what FromJson reports.
 */
#include "game/shell/DressUpSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace game {

namespace {

bool IsSafeFolderName(const std::string& name) {
    // The album name becomes a folder: no separators, no "..", nothing empty.
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        // The bytes are unsigned so that those of UTF-8 letters, above 0x7F, do not count as
        // negative and fall below 0x20.
        if (c == '/' || c == '\\' || c < 0x20) return false;
    }
    return true;
}

}  // namespace

DressUpSettings DressUpSettings::FromJson(std::string_view json, std::string* error) {
    DressUpSettings s;
    // The last argument turns exceptions off; broken text comes back as a discarded value.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "not a JSON object";
        return s;
    }
    auto readString = [&](const char* key, std::string& field) {
        auto it = doc.find(key);
        if (it != doc.end() && it->is_string()) field = it->get<std::string>();
    };
    // The type must match exactly: "isAdLive": "yes" is a string, so the default false stays.
    if (auto it = doc.find("isAdLive"); it != doc.end() && it->is_boolean()) {
        s.isAdLive = it->get<bool>();
    }
    if (auto it = doc.find("tagForUnderAgeOfConsent"); it != doc.end() && it->is_boolean()) {
        s.tagForUnderAgeOfConsent = it->get<bool>();
    }
    // The name is read into a copy, so a refused one leaves the default in place. The refusal is
    // reported, yet the remaining fields are still read.
    std::string folder = s.folderName;
    readString("folderName", folder);
    if (IsSafeFolderName(folder)) {
        s.folderName = folder;
    } else if (error) {
        *error = "folderName is not a plain folder name";
    }
    readString("iOSAppStoreId", s.iOSAppStoreId);
    readString("policy", s.policy);
    readString("terms", s.terms);
    return s;
}

DressUpSettings DressUpSettings::LoadPackaged() {
    auto text = engine::Paths::ReadTextAsset(ASSET_PATH);
    if (!text) {
        engine::log::Errorf("DressUpSettings: {} missing, using built-in values", ASSET_PATH);
        return DressUpSettings{};
    }
    std::string error;
    DressUpSettings s = FromJson(*text, &error);
    if (!error.empty()) engine::log::Errorf("DressUpSettings: {}: {}", ASSET_PATH, error);
    return s;
}

}  // namespace game
