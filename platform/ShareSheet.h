#pragma once
// The system share sheet: offers a file to the apps that can take it.
#include <filesystem>
#include <string>

namespace platform {

class ShareSheet {
  public:
    virtual ~ShareSheet() = default;
    // Opens the sheet for one file; the outcome of the sharing is not reported. False when the
    // sheet could not be opened.
    virtual bool Share(const std::filesystem::path& file, const std::string& mimeType,
                       const std::string& subject, const std::string& text) = 0;
};

// Desktop: there is no sheet, so the picture is opened with the desktop's viewer, where the
// player can copy, print or send it on (through the link opener of Services).
class DesktopShareSheet final : public ShareSheet {
  public:
    bool Share(const std::filesystem::path& file, const std::string& mimeType,
               const std::string& subject, const std::string& text) override;
};

}  // namespace platform
