#pragma once
// The game's settings asset: advert mode, gallery album, store identifier, the two links and
// whether consent is asked as of a player under the age of consent.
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
    // Consent requests tag the player as under the age of consent (an audience decision of the
    // publisher, not of the code).
    bool TagForUnderAgeOfConsent() const { return tagForUnderAgeOfConsent; }

  private:
    bool isAdLive = false;
    std::string folderName = "PawlyDressUp";
    std::string iOSAppStoreId;
    std::string policy = "https://purrlot.example.com/privacy";
    std::string terms = "https://purrlot.example.com/terms";
    bool tagForUnderAgeOfConsent = false;
};

}  // namespace game
