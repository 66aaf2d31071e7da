#pragma once
// The game's settings asset: advert mode, gallery album, store identifier and the two links.
// Read-only once loaded.
#include <string>
#include <string_view>

namespace game {

class DressUpSettings {
  public:
    static constexpr std::string_view ASSET_PATH = "Settings/DressUpSettings";

    // The packaged asset; a missing or broken asset gives the built-in values (logged), and a
    // field that is missing or of the wrong type keeps its built-in value.
    static DressUpSettings LoadPackaged();
    static DressUpSettings FromJson(std::string_view json, std::string* error = nullptr);

    bool IsAdLive() const { return isAdLive; }
    const std::string& FolderName() const { return folderName; }
    const std::string& IOSAppStoreId() const { return iOSAppStoreId; }
    const std::string& Policy() const { return policy; }
    const std::string& Terms() const { return terms; }

  private:
    bool isAdLive = false;
    std::string folderName = "PawlyDressUp";
    std::string iOSAppStoreId;
    std::string policy = "https://purrlot.example.com/privacy";
    std::string terms = "https://purrlot.example.com/terms";
};

}  // namespace game
