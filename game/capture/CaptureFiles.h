#pragma once
// Names and places of the pictures the dress-up screen makes: the share file in the data
// folder, and gallery files named after the local time they were taken.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class CaptureFiles {
  public:
    static constexpr const char* SHARE_FOLDER = "Share";
    static constexpr const char* SHARE_FILE = "purrlot_share_img.png";

    // The persistent data folder's "Share/purrlot_share_img.png".
    static std::filesystem::path SharePath();
    // "yyyyMMddHHmmss" + extension (".png", ".gif").
    static std::string GalleryFileName(const std::tm& localTime, std::string_view extension);
    // The localized "saved" sentence with "/album/file" in its place.
    static std::string SavedMessage(std::string_view album, std::string_view fileName);
    // The album of the settings asset ("PawlyDressUp" unless the settings name another).
    static std::string AlbumName();

    // The local time file names use; tests set a fixed one (empty: the real clock).
    static std::function<std::tm()>& Clock();
    static std::tm Now();
};

}  // namespace game
